#!/bin/sh
# Builds the Debian package of the build folder and reads it back: it holds the program, its
# desktop entry, its icons and its metadata, nothing else, and names the packages it needs.
#   paquet.sh <build folder>
set -eu
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() {
    echo "ÉCHEC : $*"
    exit 1
}

# The package of the files the build's install rules put under the package's prefix, stripped as
# cpack strips them: the same package as `cpack -G DEB` in the build folder (scripts/paquet.sh),
# without cpack's first step, a make of every target of the build (the test executables with
# theirs), which took most of this test's time and has nothing left to build once the tests run.
prefixe=$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
prefixe=${prefixe:-/usr}
DESTDIR="$tmp/racine" cmake --install "$build" --prefix "$prefixe" --strip >"$tmp/install.log" 2>&1 \
    || { cat "$tmp/install.log"; exit 1; }
cat >"$tmp/config.cmake" <<FIN
include("$build/CPackConfig.cmake")
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALLED_DIRECTORIES "$tmp/racine;.")
FIN
cpack -G DEB --config "$tmp/config.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/ventorel_*.deb)

# The files of the package, folders left out.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$tmp/fichiers"
{
    echo ./usr/bin/ventorel
    echo ./usr/share/applications/fr.ventorel.ventorel.desktop
    for t in 16 24 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${t}x$t/apps/fr.ventorel.ventorel.png"
    done
    echo ./usr/share/metainfo/fr.ventorel.ventorel.metainfo.xml
} | sort >"$tmp/attendus"
diff -u "$tmp/attendus" "$tmp/fichiers" || echec "le paquet ne contient pas exactement les fichiers attendus"

# Qt's libraries (found by dpkg-shlibdeps), the plugins it loads at run time, its French texts.
depend=$(dpkg-deb -f "$deb" Depends)
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6sql6 \
         libqt6sql6-sqlite qt6-qpa-plugins qt6-translations-l10n; do
    echo "$depend" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$p" || echec "Depends ne nomme pas $p : $depend"
done
echo "installation_paquet : tout est bon"
