#!/usr/bin/env bash
# Runs a command on a private Xvfb display and passes on its exit status: tools/test.sh windows
# gives the Windows tests under Wine one display this way.
# Usage: on_xvfb.sh COMMAND [ARGUMENTS...]
set -u
. "$(dirname "$0")/xvfb_session.sh"
start_xvfb
"$@"
