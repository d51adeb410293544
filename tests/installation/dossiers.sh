#!/bin/sh
# Installs Ventorel into a temporary root (DESTDIR) and starts the installed program as an
# ordinary user, offscreen: the program's folder is not that user's, so the file goes to the
# user's data folder; a copy of the program in a folder of the user's keeps its file beside it;
# --fichier opens another file. The desktop entry and the AppStream metadata pass their checkers.
#   dossiers.sh <build folder>
set -eu
umask 022
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
chmod 755 "$tmp"
pid=""
fin() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap fin EXIT
echec() {
    echo "ÉCHEC : $*"
    [ -f "$tmp/sortie.log" ] && cat "$tmp/sortie.log"
    exit 1
}

# --- Installed files and their checkers
racine=$tmp/racine
DESTDIR=$racine cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }
programme=$racine/usr/bin/ventorel
entree=$racine/usr/share/applications/fr.ventorel.ventorel.desktop
meta=$racine/usr/share/metainfo/fr.ventorel.ventorel.metainfo.xml
for f in "$programme" "$entree" "$meta"; do
    [ -f "$f" ] || echec "$f n'est pas installé"
done
for t in 16 24 32 48 64 128 256; do
    icone=$racine/usr/share/icons/hicolor/${t}x$t/apps/fr.ventorel.ventorel.png
    file "$icone" | grep -q "PNG image data, $t x $t," || echec "icône $t x $t absente ou fausse : $(file "$icone")"
done
# The checkers print hints too: any line is a fault to mend.
sortie=$(desktop-file-validate "$entree" 2>&1) || echec "desktop-file-validate : $sortie"
[ -z "$sortie" ] || echec "desktop-file-validate : $sortie"
if ! appstreamcli validate --no-net --pedantic "$meta" >"$tmp/appstream.log" 2>&1 \
        || grep -q '^[EWIP]:' "$tmp/appstream.log"; then
    cat "$tmp/appstream.log"
    echec "appstreamcli validate"
fi
grep -q '^Exec=ventorel$' "$entree" || echec "la ligne Exec n'est pas celle attendue"
grep -q '^Name=Ventorel$' "$entree" || echec "la ligne Name n'est pas celle attendue"
grep -q '^Categories=Office;Finance;$' "$entree" || echec "la ligne Categories n'est pas celle attendue"

# --- An ordinary user: a uid of nobody's when the tests run as root, else the one running them.
if [ "$(id -u)" = 0 ]; then
    uid=64000
    while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do uid=$((uid + 1)); done
else
    uid=$(id -u)
fi
chmod 555 "$racine/usr/bin"   # not the user's to write, also when the tests do not run as root
maison=$tmp/maison
donnees=$maison/.local/share/Ventorel/Ventorel.mdb
dossier_de() { mkdir -p "$@"; chown "$uid" "$@"; }
dossier_de "$maison"

# lancer <program> [options]: starts the program as that user, in the background.
lancer() {
    set -- env -i HOME="$maison" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
        ASAN_OPTIONS=detect_leaks=0 "$@"
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@" >"$tmp/sortie.log" 2>&1 &
    else
        "$@" >"$tmp/sortie.log" 2>&1 &
    fi
    pid=$!
}
arreter() {
    kill "$pid"
    { wait "$pid" || true; } 2>/dev/null
    pid=""
}
# Waits (60 s at most) for the condition, while the program runs.
attendre() {
    n=0
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || echec "le programme s'est arrêté avant : $*"
        n=$((n + 1))
        [ "$n" -le 3000 ] || echec "toujours pas au bout de 60 s : $*"
        sleep 0.02
    done
}
# A file of ours whose creation was committed: "VTOR" as its application id (bytes 68 to 71 of
# the header, written in the schema's transaction) and no journal left with content.
creee() {
    [ -s "$1" ] && [ "$(od -An -c -j68 -N4 "$1" | tr -d ' ')" = VTOR ] && [ ! -s "$1-journal" ]
}
copie_du_jour() {
    ls "$1"/sauvegardes/Ventorel-*.mdb >/dev/null 2>&1
}
tables() {
    sqlite3 "$1" "SELECT count(*) FROM sqlite_master WHERE type = 'table'"
}

# --- Installed: the file is created in the user's data folder, the user's own.
lancer "$programme"
attendre creee "$donnees"
arreter
[ ! -e "$racine/usr/bin/Ventorel.mdb" ] || echec "un fichier a été créé à côté du programme installé"
[ "$(stat -c %u "$donnees")" = "$uid" ] || echec "le fichier n'appartient pas à l'utilisateur"
[ "$(sqlite3 "$donnees" 'PRAGMA application_id')" = 1448365906 ] || echec "le fichier créé n'est pas marqué"
[ "$(tables "$donnees")" -gt 10 ] || echec "le fichier créé n'a pas ses tables"
# Started again, the same file is found and opened (its copy of the day shows it).
lancer "$programme"
attendre copie_du_jour "$(dirname "$donnees")"
arreter

# --- A copy of the program in a folder of the user's that holds a file: that file is opened.
portable=$tmp/portable
dossier_de "$portable"
cp "$programme" "$portable/ventorel"
cp "$donnees" "$portable/Ventorel.mdb"
sqlite3 "$portable/Ventorel.mdb" "INSERT INTO projet (PJT_nom_projet) VALUES ('sur la clé')"
chown "$uid" "$portable/Ventorel.mdb"
rm -rf "$maison/.local"
lancer "$portable/ventorel"
attendre copie_du_jour "$portable"
arreter
[ ! -e "$donnees" ] || echec "le programme portable a créé un fichier dans le dossier des données"
[ "$(sqlite3 "$portable"/sauvegardes/Ventorel-*.mdb 'SELECT PJT_nom_projet FROM projet')" = "sur la clé" ] \
    || echec "le fichier ouvert n'est pas celui du dossier du programme"

# --- A copy in a folder of the user's without a file (the build folder): created beside it.
vide=$tmp/vide
dossier_de "$vide"
cp "$programme" "$vide/ventorel"
lancer "$vide/ventorel"
attendre creee "$vide/Ventorel.mdb"
arreter
[ ! -e "$donnees" ] || echec "le fichier a été créé dans le dossier des données, pas à côté du programme"

# --- --fichier: another file, here one still to create.
ailleurs=$tmp/ailleurs
dossier_de "$ailleurs"
lancer "$programme" --fichier "$ailleurs/Mon plan.mdb"
attendre creee "$ailleurs/Mon plan.mdb"
arreter
[ ! -e "$donnees" ] || echec "--fichier a laissé créer le fichier habituel"
lancer "$programme" --help
wait "$pid" || echec "--help a échoué"
pid=""
grep -q -- "--fichier <CHEMIN>" "$tmp/sortie.log" || echec "--help ne présente pas --fichier"
echo "installation_dossiers : tout est bon"
