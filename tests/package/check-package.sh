#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary folder (nothing is installed
# on this machine) and checks what a user would get: the files, the menu entry, the dependencies, and the
# unpacked programs starting from their new place.
# Usage: check-package.sh BUILD_DIR VERSION [CPACK]
set -euo pipefail
build=$1
version=$2
cpack=${3:-cpack}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The same packaging step as `make package`, written elsewhere so the build tree keeps its own package.
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
shopt -s nullglob
debs=("$work/out"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one package, got: ${debs[*]:-none}" >&2; exit 1; }
deb=${debs[0]}
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = seldora ] || fail "package name: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "version: $(field Version), expected $version-1"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^\>@]+@[^\>]+\>$ ]] || fail "maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no description"

# The dependencies: the libraries the programs link, found by dpkg-shlibdeps, and what they open by name.
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for p in fonts-noto-cjk qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libsqlite3-0 libcurl4 zlib1g \
         libc6 libstdc++6; do
  grep -qxF "$p" <<<"$names" || fail "Depends lacks $p"
done
# Nothing that only building or testing needs.
for p in -dev libgtest libbenchmark libopencc; do
  ! grep -q -- "$p" <<<"$depends" || fail "Depends names a build-time package ($p): $depends"
done

# The files, with owner and mode: exactly these, nothing from the build tree beside them.
dpkg-deb --contents "$deb" >"$work/contents"
actual=$(awk '$1 !~ /^d/ { print $1, $2, $6 }' "$work/contents" | sort)
expected=$(sort <<'LIST'
-rwxr-xr-x root/root ./usr/bin/seldora
-rwxr-xr-x root/root ./usr/bin/seldora-cli
-rwxr-xr-x root/root ./usr/bin/seldora-services
-rw-r--r-- root/root ./usr/share/applications/seldora.desktop
-rw-r--r-- root/root ./usr/share/bash-completion/completions/seldora-cli
-rw-r--r-- root/root ./usr/share/doc/seldora/README.md
-rw-r--r-- root/root ./usr/share/doc/seldora/copyright
-rw-r--r-- root/root ./usr/share/doc/seldora/help.htm
-rw-r--r-- root/root ./usr/share/man/man1/seldora-cli.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/seldora-services.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/seldora.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/io.github.seldora.seldora.metainfo.xml
-rw-r--r-- root/root ./usr/share/seldora/newdata.pack
-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/seldora.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/seldora.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/seldora.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/seldora.svg
LIST
)
if [ "$actual" != "$expected" ]; then
  fail "file list differs (- expected, + packaged):"
  diff <(echo "$expected") <(echo "$actual") >&2 || true
fi

root=$work/root
dpkg-deb -x "$deb" "$root"

# The database image lies once in the package, and everything beside it stays small: the package grows
# with the poetry corpus in the image alone.
size=$(stat -c %s "$deb")
image=$(dpkg-deb -c "$deb" | awk '$6 == "./usr/share/seldora/newdata.pack" {print $3}')
echo "package size: $size bytes, of which the database image $image bytes"
[ $((size - image)) -lt 8000000 ] || fail "the package without its database image is $((size - image)) bytes, not under 8 MB"
bash "$(dirname "$0")/check-installed-docs.sh" "$root" || fail "manual pages, completion, AppStream or copyright"

# The menu entry: valid, starting a program the package carries, with an icon it carries at every size.
entry=$root/usr/share/applications/seldora.desktop
# Hints and warnings count too: the validator exits 0 on them.
report=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$report" ] || fail "desktop-file-validate: $report"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/usr/bin/$(basename "$exec_program")" ] || fail "the menu entry starts $exec_program, which the package lacks"
icon=$(sed -n 's/^Icon=//p' "$entry")
for side in 48 128 256; do
  png=$root/usr/share/icons/hicolor/${side}x${side}/apps/$icon.png
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG file.
  size=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$size" = "${side}x${side}" ] || fail "icon $png is ${size:-missing}, not ${side}x${side}"
done
grep -q "<svg" "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon named $icon"

# The help page read outside the program names the default data folder, not a placeholder.
! grep -q "{{" "$root/usr/share/doc/seldora/help.htm" || fail "the help page keeps a placeholder"

# The programs: stripped, and their libraries found without the build tree.
for program in seldora seldora-cli seldora-services; do
  binary=$root/usr/bin/$program
  ! readelf -S "$binary" | grep -q '\.debug_info' || fail "$program carries debugging information"
  ! readelf -d "$binary" | grep -Eq 'R(UN)?PATH' || fail "$program searches libraries in the build tree"
  missing=$(ldd "$binary" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$program lacks libraries: $missing"
done

# They run from the unpacked place, against a temporary data root.
cli=$root/usr/bin/seldora-cli
out=$("$cli" --version) || fail "seldora-cli --version failed"
[ "$out" = "seldora-cli $version" ] || fail "seldora-cli --version printed: $out"
data=$work/data
out=$("$cli" --data-root "$data" --json init) || fail "seldora-cli init failed: $out"
grep -q '"database_ok":true' <<<"$out" || fail "seldora-cli init: $out"
[ "$(head -c 15 "$data/seldora/data/newdata.dll")" = "SQLite format 3" ] || fail "init wrote no database"
out=$("$cli" --data-root "$data" --json score 张三) || fail "seldora-cli score failed: $out"
grep -q '"score":' <<<"$out" || fail "seldora-cli score: $out"
# Help and version on standard output with exit code 0; the window's program answers them without a display.
for program in seldora seldora-cli seldora-services; do
  for option in --help --version; do
    code=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" $option 2>"$work/help.err") ||
      code=$?
    [ $code -eq 0 ] && [ -n "$out" ] && [ ! -s "$work/help.err" ] ||
      fail "$program $option exited $code, printed '$out', error: $(cat "$work/help.err")"
  done
done
out=$("$cli" profile save --help) || fail "seldora-cli profile save --help failed"
grep -q -- "--rule23" <<<"$out" || fail "seldora-cli profile save --help: $out"

# Without its database image a program says where it looked, and changes nothing.
mv "$root/usr/share/seldora/newdata.pack" "$work/newdata.pack"
set +e
"$cli" --data-root "$work/no-image" init >"$work/no-image.out" 2>"$work/no-image.err"
code=$?
set -e
[ $code -eq 2 ] && grep -qF "$root/usr/share/seldora/newdata.pack" "$work/no-image.err" ||
  fail "seldora-cli without its image exited $code: $(cat "$work/no-image.err")"
[ ! -e "$work/no-image" ] || fail "seldora-cli without its image created its data folder"
mv "$work/newdata.pack" "$root/usr/share/seldora/newdata.pack"

for program in seldora seldora-services; do
  # A refused argument ends the program after it has loaded every library and parsed its arguments.
  set +e
  QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --no-such-option >"$work/$program.out" 2>&1
  code=$?
  set -e
  [ $code -eq 2 ] || fail "$program --no-such-option exited $code: $(cat "$work/$program.out")"
done

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed; contents:" >&2
  cat "$work/contents" >&2
  exit 1
fi
echo "package $(basename "$deb") checked"
