#!/usr/bin/env bash
# Installs the Debian package with apt-get, starts /usr/bin/tessary on a
# private X server and checks that it opens its window and reads both
# pictures from /usr/share/tessary/pixmaps, and that the package depends on
# its one toolkit and the program links only that one; then removes the
# package again.
#   package_install.sh DEB [GTK]     GTK: 2 (the default) or 3
set -euo pipefail
deb=$(realpath "$1")
gtk=${2:-2}
case "$gtk" in
  2) wanted=libgtk2.0-0 other=libgtk-3-0 wanted_lib=libgtk-x11-2.0 other_lib=libgtk-3 ;;
  3) wanted=libgtk-3-0 other=libgtk2.0-0 wanted_lib=libgtk-3 other_lib=libgtk-x11-2.0 ;;
  *) echo "package_install.sh: GTK is 2 or 3, not '$gtk'" >&2; exit 2 ;;
esac
depends=$(dpkg-deb -f "$deb" Depends)
grep -q "$wanted" <<<"$depends" && ! grep -q "$other" <<<"$depends" ||
  { echo "the package should depend on $wanted alone: $depends"; exit 1; }
here=$(cd "$(dirname "$0")/.." && pwd)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
trap '"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tessary >/dev/null' EXIT
trace=$(mktemp)
"$here/gui/with-xvfb" bash -c '
  strace -f -e trace=openat -o "$1" /usr/bin/tessary & pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tessary$" | head -n 1)
  [ -n "$win" ] || { echo "no window"; kill $pid; exit 1; }
  timeout 10 xdotool windowfocus --sync "$win" key ctrl+q
  wait $pid
' package-check "$trace"
for picture in rc.png kmap.png; do
  grep -E "/usr/share/tessary/pixmaps/$picture\".*= [0-9]+$" "$trace" >/dev/null ||
    { echo "/usr/bin/tessary did not open /usr/share/tessary/pixmaps/$picture"; exit 1; }
done
rm -f "$trace"
libraries=$(ldd /usr/bin/tessary)
grep -q "$wanted_lib" <<<"$libraries" && ! grep -q "$other_lib" <<<"$libraries" ||
  { echo "/usr/bin/tessary should link $wanted_lib alone"; exit 1; }
[ "$(/usr/bin/tessary-key --minimal 0111/1111/1101/1111)" = "A'B+B'C+C'D+AD'" ] ||
  { echo "/usr/bin/tessary-key gives no minimum"; exit 1; }
sheet=$(mktemp -d)
/usr/bin/tessary-sheet -s 1 -n 2 -o "$sheet/sheet.pdf" 2>/dev/null && [ -s "$sheet/sheet.pdf" ] ||
  { echo "/usr/bin/tessary-sheet wrote no worksheet"; rm -rf "$sheet"; exit 1; }
rm -rf "$sheet"
echo "package (GTK $gtk): installed, /usr/bin/tessary opened its window and both pictures;" \
  "tessary-key and tessary-sheet answer"
