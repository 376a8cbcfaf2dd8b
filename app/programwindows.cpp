/*
 * Links the two windows both ways, then ties termination signals and session end to m_form1.
 */
#include "programwindows.h"

#include "tapplication.h"

ProgramWindows::ProgramWindows(TApplication& application)
    : m_form2(&m_form1) {
    m_form1.SetAboutWindow(&m_form2);
    application.EndOnTerminationSignals(m_form1);
    application.KeepJournalAtSessionEnd(m_form1);
}
