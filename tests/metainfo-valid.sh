#!/bin/sh
# Validates a software-centre description strictly: any message but a pedantic hint fails.
# The developer is named in <developer>, which appstreamcli 1.0 (Debian 13) requires in place of the
# deprecated <developer_name>, and which the 0.16 of Debian 12 does not know yet: there, and only
# there, an unknown tag counts as a pedantic hint.
# Usage: metainfo-valid.sh FILE
set -eu
case $(appstreamcli --version) in
*"version: 0."*) exec appstreamcli validate --no-net --strict --override=unknown-tag=pedantic "$1" ;;
*) exec appstreamcli validate --no-net --strict "$1" ;;
esac
