# shellcheck shell=bash
# Shared by the scripts. A lane is a compiler, a folder under build/ and a Wine prefix in that folder:
#   x86      the product
#   x64      the same sources, at full speed on any machine
#   checked  x64 with traps for undefined behaviour

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
wine_dir=/usr/lib/wine
servers=(vellumar_companions.dll vellumar.dll)

say() { echo "vellumar: $*" >&2; }

die() {
  say "$@"
  exit 2
}

# Runs a command, showing its output only if it fails.
quietly() {
  local log status=0
  log=$(mktemp)
  "$@" </dev/null >"$log" 2>&1 || status=$?
  ((status == 0)) || cat "$log" >&2
  rm "$log"
  return "$status"
}

# Runs a command while no other script of this checkout holds the lane's lock of that name.
locked() {
  mkdir -p "$build"
  {
    flock 9
    "${@:2}" 9>&-
  } 9>"$build/$1.lock"
}

install_packages() {
  local package missing=() as_root=(env DEBIAN_FRONTEND=noninteractive)
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "installing Debian packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
  if [[ ${missing[*]} == *:i386* ]]; then
    say "adding the i386 architecture to dpkg"
    "${as_root[@]}" dpkg --add-architecture i386
  fi
  "${as_root[@]}" apt-get -qq update >&2
  "${as_root[@]}" apt-get -qq install --no-install-recommends "${missing[@]}" </dev/null >&2
}

# Some kernels run no 32-bit Linux programs, and so no 32-bit Wine.
needs_emulator() { [[ $lane == x86 ]] && ! "$wine_dir/wine" --version &>/dev/null; }

# Makes $1 the lane that the functions below work on.
select_lane() {
  lane=$1
  build=$root/build/$lane
  case $lane in
    x86) export WINEARCH=win32 ;;
    x64 | checked) export WINEARCH=win64 ;;
    *) die "no lane \"$lane\": use x86, x64 or checked" ;;
  esac
  export WINEPREFIX=$build/prefix WINEDEBUG=${WINEDEBUG:--all}
}

install_tools() {
  local packages=(cmake ninja-build googletest wine wine64 wine64-tools libwine-dev:amd64)
  case $lane in
    x86) install_packages "${packages[@]}" g++-mingw-w64-i686-posix wine32:i386 ;;
    *) install_packages "${packages[@]}" g++-mingw-w64-x86-64-posix ;;
  esac
  if needs_emulator; then install_packages qemu-user; fi
}

# Builds the given targets, or all.
build_targets() {
  local options=(--toolchain "$root/cmake/mingw-${lane/checked/x64}.cmake" -DVELLUMAR_LANE="$lane")
  [[ $lane != checked ]] || options+=(-DVELLUMAR_CHECKED=ON)
  [[ -f $build/build.ninja ]] || quietly cmake -S "$root" -B "$build" -G Ninja "${options[@]}" || return
  ninja -C "$build" "$@" >&2
}

# Wine finds its files from where its loader lies, and starts every process through a wine-preloader beside it. So a
# copy of the loader in a mirror of the system's folders puts all of them under the emulator.
make_emulated_wine() {
  local tree=$build/emulated
  mkdir -p "$tree/lib/wine" "$tree/share"
  cp -u "$wine_dir/wine" "$tree/lib/wine/wine"
  ln -sfn "$wine_dir/wineserver64" "$tree/lib/wine/wineserver"
  ln -sfn /usr/lib/i386-linux-gnu "$tree/lib/i386-linux-gnu"
  ln -sfn /usr/share/wine "$tree/share/wine"
  ln -sfn "$root/scripts/emulate" "$tree/lib/wine/wine-preloader"
}

# Starts the lane's Wine, making its prefix the first time. The server stays for half a minute after the last program;
# starting it here keeps it and its services from inheriting, and holding open, a caller's pipes.
start_wine() {
  mkdir -p "$WINEPREFIX"
  if needs_emulator; then make_emulated_wine; fi
  "$wine_dir/wineserver64" -p30 </dev/null &>/dev/null || return 0 # It is running already.
  [[ -f $WINEPREFIX/system.reg ]] || say "making the Wine prefix of the $lane lane"
  quietly "$root/scripts/wine" "$lane" cmd.exe /c exit
}

# The last registration holds unless a DLL is newer, or a program has since unregistered one and so its type libraries.
servers_are_registered() {
  local server libraries
  libraries=$("$root/scripts/wine" "$lane" reg.exe query 'HKCR\TypeLib' /s </dev/null 2>&1)
  for server in "${servers[@]}"; do
    [[ $WINEPREFIX/registered -nt $build/bin/$server && $libraries == *"$server"* ]] || return
  done
}

register_servers() {
  local paths=("${servers[@]/#/Z:"$build"/bin/}")
  servers_are_registered && return
  quietly "$root/scripts/wine" "$lane" regsvr32.exe /s "${paths[@]//\//\\}" || die "cannot register the $lane DLLs"
  touch "$WINEPREFIX/registered"
}

# Leaves the lane ready to run programs against the DLLs as last built.
prepare_wine() {
  locked wine start_wine
  locked wine register_servers
}
