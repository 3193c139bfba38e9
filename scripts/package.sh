#!/usr/bin/env bash
# Builds catfoster's Debian package and tries it the way a player would get it:
#   1. a Release build with Debian's build flags, installed under /usr with the game in
#      /usr/games (build/pkg), packed by `cpack -G DEB`, its library dependencies worked out by
#      dpkg-shlibdeps;
#   2. lintian on the package (fails on an error; warnings are printed);
#   3. a clean Debian 12 made by debootstrap (downloaded once from Debian's mirror and kept in
#      build/pkg/debian12-base.tar; every run starts from a fresh copy): `apt-get install
#      ./catfoster_*.deb` there, `catfoster --version`, a short headless run and `save show`,
#      then `apt-get purge`, checking that nothing of the package is left.
# Without root or debootstrap (or with NO_CHROOT=1) step 3 unpacks the package into a
# temporary folder with `dpkg-deb -x` and runs it there on this machine's libraries instead.
# Usage: scripts/package.sh   (the package is left in build/pkg/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/pkg"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"

"$root/scripts/install-deps.sh"
tools=(dpkg-dev lintian fakeroot file)
if [[ "$(id -u)" -eq 0 && -z "${NO_CHROOT:-}" ]]; then tools+=(debootstrap); fi
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  if [[ "$(id -u)" -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

echo "== building the package"
# Debian's build flags (hardening included), and the binary in /usr/games as Debian puts games.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCATFOSTER_TESTS=OFF -DCATFOSTER_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "${JOBS:-4}"
rm -f "$build"/catfoster_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/catfoster_*.deb)
deb="${debs[0]}"
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB, installed $(dpkg-deb -f "$deb" Installed-Size) KiB)"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"

echo "== lintian"
lintian_out="$(lintian --display-info "$deb" 2>&1 || true)"
echo "${lintian_out:-no tags}"
if grep -q '^E:' <<<"$lintian_out"; then
  echo "lintian reports errors" >&2
  exit 1
fi

echo "== desktop-file-validate and appstreamcli validate on the packed files"
packed="$(mktemp -d)"
dpkg-deb -x "$deb" "$packed"
desktop-file-validate "$packed"/usr/share/applications/*.desktop && echo "desktop entry: no errors, no warnings"
appstreamcli validate --no-net --pedantic "$packed"/usr/share/metainfo/*.metainfo.xml
rm -rf "$packed"

# Runs the installed game in the root $1 (a chroot or, with $2 = unpacked, a folder) and
# checks what it says.
try_game() {
  local dir="$1" how="$2" run bin data
  if [[ "$how" == chroot ]]; then run=(chroot "$dir"); bin=/usr/games/catfoster; data=/tmp/play
  else run=(env); bin="$dir/usr/games/catfoster"; data="$dir/tmp/play"; fi
  local version
  version="$("${run[@]}" "$bin" --version)"
  echo "catfoster --version: $version"
  [[ "$version" == "catfoster $(dpkg-deb -f "$deb" Version)" ]] || { echo "the version differs from the package's" >&2; exit 1; }
  "${run[@]}" "$bin" --headless --scene 1 --seconds 30 --seed 1 --data-dir "$data"
  local shown
  shown="$("${run[@]}" "$bin" save show "$data/playerdata.cats")"
  echo "save show after a 30 s run: $(tr -d ' \n' <<<"$shown" | cut -c1-120)..."
}

if [[ "$(id -u)" -eq 0 && -z "${NO_CHROOT:-}" ]]; then
  base="$build/debian12-base.tar"
  if [[ ! -f "$base" ]]; then
    echo "== making a clean Debian 12 once (debootstrap from $mirror)"
    made="$(mktemp -d)"
    debootstrap --variant=minbase bookworm "$made" "$mirror" >"$build/debootstrap.log" 2>&1 ||
      { tail -n 20 "$build/debootstrap.log" >&2; rm -rf "$made"; exit 1; }
    tar -C "$made" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$made"
  fi
  chroot_dir="$(mktemp -d)"
  cleanup() {
    for m in dev/pts dev proc; do umount "$chroot_dir/$m" 2>/dev/null || true; done
    rm -rf "$chroot_dir"
  }
  trap cleanup EXIT
  tar -C "$chroot_dir" -xf "$base"
  chmod 755 "$chroot_dir"  # the system's root folder, readable by its users (mktemp made it 0700)
  mount -t proc proc "$chroot_dir/proc"
  mount --bind /dev "$chroot_dir/dev"
  cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
  cp "$deb" "$chroot_dir/tmp/"
  echo "== apt-get install ./$(basename "$deb") in a clean Debian 12"
  before="$(chroot "$chroot_dir" dpkg-query -W -f='${Package}\n' | sort)"
  chroot "$chroot_dir" apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive chroot "$chroot_dir" apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$build/apt-install.log" 2>&1 || { tail -n 30 "$build/apt-install.log" >&2; exit 1; }
  echo "installed with $(($(chroot "$chroot_dir" dpkg-query -W -f='${Package}\n' | wc -l) - $(wc -l <<<"$before") - 1)) dependencies"
  try_game "$chroot_dir" chroot
  echo "== apt-get purge"
  DEBIAN_FRONTEND=noninteractive chroot "$chroot_dir" apt-get purge -y -q --autoremove catfoster >"$build/apt-purge.log" 2>&1
  after="$(chroot "$chroot_dir" dpkg-query -W -f='${Package}\n' | sort)"
  [[ "$before" == "$after" ]] || { echo "packages left after the purge:" >&2; comm -13 <(echo "$before") <(echo "$after") >&2; exit 1; }
  for left in /usr/games/catfoster /usr/share/catfoster /usr/share/doc/catfoster /usr/share/applications/org.catfoster.CatFoster.desktop; do
    [[ ! -e "$chroot_dir$left" ]] || { echo "left after the purge: $left" >&2; exit 1; }
  done
  echo "removed cleanly: the root holds the packages it held before"
else
  echo "== unpacked into a temporary folder (no chroot: dependencies not checked)"
  unpacked="$(mktemp -d)"
  trap 'rm -rf "$unpacked"' EXIT
  dpkg-deb -x "$deb" "$unpacked"
  try_game "$unpacked" unpacked
fi
echo "package ok: $deb"
