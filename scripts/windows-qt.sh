#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows with MinGW-w64, from Debian's own sources of the Qt the Linux
# build uses, once into a cache folder outside the tree; prints the folder it is installed in.
# A later run with the same Qt, SQLite, compiler and options reuses it and says so.
# Usage: windows-qt.sh (cache: $QUORVEX_WINDOWS_CACHE, else $XDG_CACHE_HOME/quorvex-windows)
set -eu
tree=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUORVEX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvex-windows}
toolchain=$tree/cmake/toolchains/mingw-w64-x86_64.cmake
say() { echo "windows-qt: $*" >&2; }

# The same versions as the Linux build's own Qt and SQLite, whose host tools (moc, rcc, uic,
# lrelease) the Windows build uses.
qt_version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
sqlite_version=$(dpkg-query -W -f='${source:Version}' libsqlite3-0)
compiler_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)

# SQLite as Qt's own copy would be built: Qt's driver asks for the columns' tables.
SQLITE_FLAGS="-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION
-DSQLITE_ENABLE_COLUMN_METADATA"
# What the game and its tests use: Core, Gui, Widgets, Sql with SQLite, Test; the Windows and
# offscreen platforms. Debian's sources lack wintab.h (tablets), and 6.4's Windows platform
# does not compile without OpenGL, loaded at run time.
QT_OPTIONS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON
-DFEATURE_opengl_dynamic=ON -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_sql_odbc=OFF
-DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF
-DFEATURE_sql_db2=OFF -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON -DFEATURE_system_zlib=OFF
-DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
-DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF"

key=$(printf '%s\n' "$qt_version" "$sqlite_version" "$compiler_version" "$SQLITE_FLAGS" \
    "$QT_OPTIONS" "$(cat "$toolchain")" | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-$key
mkdir -p "$cache"
# One build at a time: a second run waits for the first and then reuses what it built.
exec 9> "$cache/lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    say "reusing Qt $qt_version for Windows from $prefix"
    echo "$prefix"
    exit 0
fi

say "building Qt $qt_version for Windows into $prefix (once; about 35 CPU-minutes)"
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/apt/cache" "$work/sources"
# A private source list made from the machine's own entries, their deb lines as deb-src: the
# system's apt configuration stays as it is.
: > "$work/apt/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >> "$work/apt/sources.list"
done
for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && sed 's/^Types:.*/Types: deb-src/' "$list" > "$work/apt/parts/${list##*/}"
done
apt_private() {
    apt-get -o Dir::Etc::SourceList="$work/apt/sources.list" \
        -o Dir::Etc::SourceParts="$work/apt/parts" -o Dir::State::Lists="$work/apt/lists" \
        -o Dir::Cache="$work/apt/cache" -o APT::Sandbox::User=root "$@"
}
apt_private -qq update >&2
(cd "$work/sources" && apt_private -qq source --download-only "qt6-base=$qt_version" \
    "sqlite3=$sqlite_version" >&2)
# apt checked the sources against the archive's signed index; dpkg-source's own warning that it
# has no uploaders' keys to check their signatures with is kept to its log.
for package in qt6-base:qtbase sqlite3:sqlite; do
    dpkg-source -x "$work"/sources/"${package%%:*}"_*.dsc "$work/${package#*:}" \
        > "$work/${package#*:}.log" 2>&1 || { cat "$work/${package#*:}.log" >&2; exit 1; }
done

# SQLite's one-file form is made by its own build on this machine, then compiled for Windows
# into the static library Qt's driver links.
mkdir -p "$work/sqlite-host" "$prefix/sqlite"
(cd "$work/sqlite-host" && "$work/sqlite/configure" > configure.log 2>&1 &&
    make sqlite3.c > make.log 2>&1) || { cat "$work"/sqlite-host/*.log >&2; exit 1; }
cp "$work/sqlite-host/sqlite3.h" "$work/sqlite-host/sqlite3ext.h" "$prefix/sqlite/"
# shellcheck disable=SC2086
x86_64-w64-mingw32-gcc-posix $SQLITE_FLAGS -c "$work/sqlite-host/sqlite3.c" \
    -o "$work/sqlite-host/sqlite3.obj"
x86_64-w64-mingw32-ar rcs "$prefix/sqlite/libsqlite3.a" "$work/sqlite-host/sqlite3.obj"

# shellcheck disable=SC2086
cmake -S "$work/qtbase" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSQLite3_INCLUDE_DIR="$prefix/sqlite" \
    -DSQLite3_LIBRARY="$prefix/sqlite/libsqlite3.a" $QT_OPTIONS > "$work/configure.log" 2>&1 ||
    { tail -n 60 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" > "$work/build.log" 2>&1 ||
    { grep -A 20 FAILED "$work/build.log" | head -n 80 >&2; exit 1; }
cmake --install "$work/build" > /dev/null
touch "$prefix/.complete"
rm -rf "$work"
say "built Qt $qt_version for Windows"
echo "$prefix"
