# What quorvane.exe loads on Windows, installed beside it, so that the installed folder is the
# program as people get it (scripts/package --windows zips it and makes its installer): Qt's
# libraries and the plugins the program uses (the Windows platform and its style, Schannel for
# HTTPS, the icon format), the MinGW runtime, and an empty utils\ folder with a word on how the
# downloader gets there, and gpgv.exe, which checks yt-dlp's signature, with its licences and where
# its source is (licences\gpgv). Qt's and Quorvane's translations are installed with the
# resources.
foreach(module Core Gui Widgets Network)
    install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/Qt6${module}.dll DESTINATION .)
endforeach()
foreach(plugin platforms/qwindows styles/qwindowsvistastyle tls/qschannelbackend imageformats/qico)
    cmake_path(GET plugin PARENT_PATH folder)
    install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin}.dll DESTINATION ${folder})
endforeach()
if(MINGW)
    foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        install(FILES ${path} DESTINATION .)
    endforeach()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/utils-readme.txt DESTINATION utils RENAME README.txt)
if(EXISTS "${QUORVANE_GPGV}/gpgv.exe")
    install(PROGRAMS ${QUORVANE_GPGV}/gpgv.exe DESTINATION .)
    install(DIRECTORY ${QUORVANE_GPGV}/licences/ DESTINATION licences/gpgv)
endif()
# Qt finds its plugins beside the program by itself, but its own translations only where its
# paths say: beside the program too.
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qt.conf
    CONTENT "[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)
