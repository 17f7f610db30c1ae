#!/usr/bin/env bash
# Without an X display the program must stop with GTK's own message and a
# plain non-zero exit status: no crash, no window.
#   no_display.sh TESSARY
set -u
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
  echo "expected a plain failure, got exit status $status"; exit 1
fi
case "$err" in
  *"cannot open display"*) echo "no display: status $status, '$err'" ;;
  *) echo "expected GTK's 'cannot open display', got: $err"; exit 1 ;;
esac

# --vars with a bad value is refused before any display is needed: a
# message that names it and status 2.
for value in 7 1 x "" 44; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1" --vars "$value" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || { echo "--vars '$value': status $status, expected 2"; exit 1; }
  [ "$err" = "tessary: --vars: '$value' is not a number of variables from 2 to 6" ] ||
    { echo "--vars '$value': $err"; exit 1; }
done
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1" --vars=9 2>&1 >/dev/null)
[ $? -eq 2 ] && [ "$err" = "tessary: --vars: '9' is not a number of variables from 2 to 6" ] ||
  { echo "--vars=9: $err"; exit 1; }
# A good one goes on to GTK, which finds no display.
env -u DISPLAY -u WAYLAND_DISPLAY "$1" --vars 6 2>&1 >/dev/null | grep -q "cannot open display" ||
  { echo "--vars 6 did not go on to GTK"; exit 1; }
echo "--vars: bad values refused with status 2"
