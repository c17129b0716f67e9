#!/usr/bin/env bash
# Makes the .deb from a built tree, unpacks it into a scratch root (as dpkg would install it,
# without touching the system) and checks that it is whole and runs from there: the desktop
# entry validates, the icon and man page are in place, the libraries resolve inside the root,
# and the headless demo runs with a fresh home, finding the installed assets; a scripted run saves in the
# user's data folder.
#   check_package.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root" "$scratch/home"

fail() { echo "package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/out/scopeforge_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb in $scratch/out"
echo "package: $(basename "$deb"), $(du -h "$deb" | cut -f1)"

fields=$(dpkg-deb --field "$deb" Package Architecture Depends Section)
echo "$fields"
grep -q '^Package: scopeforge$' <<<"$fields" || fail "wrong package name"
grep -q '^Section: games$' <<<"$fields" || fail "not in section games"
for dep in libsdl2 libsqlite3 libbullet fonts-dejavu-core; do
  grep -q "^Depends:.*$dep" <<<"$fields" || fail "Depends names no $dep"
done

dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr
for f in bin/scopeforge lib/scopeforge/libscopeforge_engine.so lib/scopeforge/libscopeforge_game.so \
         lib/scopeforge/libscopeforge_app.so share/applications/scopeforge.desktop \
         share/icons/hicolor/512x512/apps/scopeforge.png share/man/man6/scopeforge.6.gz \
         share/scopeforge/assets/UIPanelType.json share/scopeforge/assets/Sprites/index.json; do
  [ -e "$usr/$f" ] || fail "missing /usr/$f"
done
[ -n "$(ls "$usr/share/scopeforge/assets/Sounds/"*.wav 2>/dev/null)" ] || fail "no generated sounds"

desktop-file-validate "$usr/share/applications/scopeforge.desktop" || fail "the desktop entry is invalid"
exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/scopeforge.desktop")
[ -x "$usr/bin/${exec_line%% *}" ] || fail "the desktop entry runs '$exec_line', which is not in /usr/bin"
head -c 8 "$usr/share/icons/hicolor/512x512/apps/scopeforge.png" | od -An -tx1 | grep -q '89 50 4e 47' ||
  fail "the icon is no PNG"

man=$(gzip -dc "$usr/share/man/man6/scopeforge.6.gz")
grep -q '^\.TH SCOPEFORGE "6"' <<<"$man" || fail "the man page has no title line"
grep -q 'headless' <<<"$man" || fail "the man page lists no --headless"
grep -q '/usr/share/scopeforge/assets' <<<"$man" || fail "the man page names no installed assets folder"
if grep -q "$(cd "$build/.." 2>/dev/null && pwd)/assets" <<<"$man"; then
  fail "the man page names the build machine's assets folder"
fi

# The binary's own libraries come from the unpacked root, not from the build tree.
libs=$(env -u LD_LIBRARY_PATH ldd "$usr/bin/scopeforge")
for lib in engine game app; do
  grep -q "libscopeforge_$lib.so => $usr/bin/../lib/scopeforge/libscopeforge_$lib.so" <<<"$libs" ||
    grep -q "libscopeforge_$lib.so => $usr/lib/scopeforge/libscopeforge_$lib.so" <<<"$libs" ||
    { echo "$libs" >&2; fail "libscopeforge_$lib.so does not resolve inside the package"; }
done
if grep -q 'not found' <<<"$libs"; then
  echo "$libs" >&2
  fail "a library is not found"
fi

# No display, a fresh home: the game runs its headless demo (on a temporary save).
run() { env -i PATH=/usr/bin:/bin HOME="$scratch/home" "$usr/bin/scopeforge" "$@"; }
help=$(run --help) || fail "--help failed"
grep -q "$usr/share/scopeforge/assets" <<<"$help" || { echo "$help" >&2; fail "the installed binary does not default to its installed assets"; }
status=0
run >"$scratch/demo.out" 2>"$scratch/demo.err" || status=$?
if [ $status -ne 0 ]; then
  cat "$scratch/demo.out" "$scratch/demo.err" >&2
  fail "the headless demo ended with status $status"
fi
grep -q 'MergeScene' "$scratch/demo.out" || { cat "$scratch/demo.out" >&2; fail "the demo did not reach the merge scene"; }
# The demo plays on a temporary save; a real (scripted) run saves in the user's data folder.
[ ! -e "$scratch/home/.local/share/scopeforge/save.db" ] || fail "the demo touched the user's save"
run --headless --frames 45 >"$scratch/run.out" 2>"$scratch/run.err" || fail "a scripted run of the unpacked game failed"
[ -f "$scratch/home/.local/share/scopeforge/save.db" ] || fail "no save in the user's data folder"
echo "package: the unpacked game ran its headless demo, and a run saved in $scratch/home/.local/share/scopeforge"
# The unpacked tree and cpack's staging are large: keep the build folder small once it passed.
rm -rf "$scratch"
