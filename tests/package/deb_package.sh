#!/usr/bin/env bash
# The Debian package: cpack builds it from the build folder; its control fields name the
# run-time packages (every library the programs load among them) and the TeX tool chain;
# it holds the programs, the guide, the icons, the desktop file and the licence; unpacked
# into an empty folder, its programs start.
# Usage: deb_package.sh BUILD_DIR VERSION
set -euo pipefail

build=${1:?usage: deb_package.sh BUILD_DIR VERSION}
version=${2:?usage: deb_package.sh BUILD_DIR VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "deb_package: $*" >&2
    exit 1
}

for tool in cpack dpkg-deb dpkg readelf identify; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(find "$work/out" -maxdepth 1 -name 'kreslit_*.deb')
[[ $(wc -l <<<"$deb") -eq 1 && -n $deb ]] || fail "cpack made no single kreslit_*.deb in $work/out"

# Control fields.
field() {
    dpkg-deb --field "$deb" "$1"
}
[[ $(field Package) == kreslit ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
depends=$(field Depends)
recommends=$(field Recommends)
# Names of a comma-separated field, without versions.
names() {
    tr ',' '\n' <<<"$1" | sed 's/(.*)//; s/ //g' | sed '/^$/d'
}
# No pipe into an early-exiting reader anywhere: with pipefail its writer's SIGPIPE would fail
# the check at random.
has() {
    local list
    list=$(names "$1")
    grep -qx -- "$2" <<<"$list"
}
for p in libqt6core6 libqt6gui6 libqt6widgets6 qt6-translations-l10n fonts-ipafont-gothic; do
    has "$depends" "$p" || fail "Depends lacks $p: $depends"
done
for p in texlive-lang-japanese texlive-latex-recommended texlive-pictures texlive-luatex \
    ghostscript poppler-utils; do
    has "$recommends" "$p" || fail "Recommends lacks $p: $recommends"
done
# Every Debian package of the libraries the programs are linked with is a dependency.
dpkg-deb --info "$deb" >/dev/null
dpkg -x "$deb" "$work/root"
libraries=$(ldconfig -p)
for program in bin/kreslit bin/kreslit-cli libexec/kreslit/kreslit-cli-gui; do
    for library in $(readelf -d "$work/root/usr/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(awk -v l="$library" '$1 == l { print $NF; exit }' <<<"$libraries")
        [[ -n $path ]] || fail "$program needs $library, which this machine does not have"
        owners=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null) ||
            fail "no Debian package owns $path ($library of $program)"
        owner=$(head -n 1 <<<"$owners" | cut -d: -f1)
        has "$depends" "$owner" || fail "$program needs $library of $owner, which Depends lacks: $depends"
    done
done

# Contents.
contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for file in usr/bin/kreslit usr/bin/kreslit-cli usr/libexec/kreslit/kreslit-cli-gui \
    usr/share/kreslit/help/en/index.html usr/share/kreslit/help/ja/index.html \
    usr/share/kreslit/help/kreslit.css usr/share/applications/kreslit.desktop \
    usr/share/icons/hicolor/scalable/apps/kreslit.svg usr/share/doc/kreslit/LICENSE; do
    grep -qx "\./$file" <<<"$contents" || fail "the package lacks /$file"
done
for size in 16 32 48 64 128 256; do
    file=usr/share/icons/hicolor/${size}x$size/apps/kreslit.png
    grep -qx "\./$file" <<<"$contents" || fail "the package lacks /$file"
    [[ $(identify -format '%wx%h' "$work/root/$file") == "${size}x$size" ]] ||
        fail "/$file is not $size × $size"
done
desktop=$work/root/usr/share/applications/kreslit.desktop
for line in 'Exec=kreslit %f' 'Icon=kreslit' 'Type=Application'; do
    grep -qx "$line" "$desktop" || fail "kreslit.desktop lacks '$line'"
done
grep -q '^MimeType=.*text/x-tex;' "$desktop" || fail "kreslit.desktop does not open text/x-tex"
grep -q '^Categories=Graphics;' "$desktop" || fail "kreslit.desktop is not in Graphics"
# Every page the guide links to is in the package.
for page in "$work"/root/usr/share/kreslit/help/*/*.html; do
    for target in $(grep -o 'href="[^"#:]*' "$page" | sed 's/href="//' | sort -u); do
        [[ -e $(dirname "$page")/$target ]] || fail "$page links to $target, which is not installed"
    done
done

# The unpacked programs run, with no display.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/kreslit" --version) ||
    fail "kreslit --version failed"
[[ $out == "Kreslit $version" ]] || fail "kreslit --version printed '$out'"
out=$("$work/root/usr/bin/kreslit-cli" --help) || fail "kreslit-cli --help failed"
[[ $out == *"usage: kreslit-cli"* ]] || fail "kreslit-cli --help printed '$out'"
# kreslit-cli finds kreslit-cli-gui in the package for the commands that draw.
printf '%% LINE 2 0 3 0\r\n%% 2 20 40 60 40\r\n%% \r\n' >"$work/line.tex"
env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/kreslit-cli" render "$work/line.tex" \
    "$work/line.png" --defaults || fail "the unpacked kreslit-cli render failed"
[[ -s $work/line.png ]] || fail "the unpacked kreslit-cli render wrote no image"
echo "deb_package: $(basename "$deb") is whole"
