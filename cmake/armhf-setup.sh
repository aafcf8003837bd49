#!/bin/sh
# Readies the 32-bit ARM build: the cross compiler and qemu on this machine, qemu registered for ARM
# programs, and a sysroot in SYSROOT with the armhf build of every library (`-dev`) in the given list.
# The sysroot is unpacked from Debian's armhf packages, fetched by apt with a state of its own, so the
# machine's own packages stay as they are. Quick when all of that is done already.
#   cmake/armhf-setup.sh packages.txt build/armhf-sysroot
set -eu
cd "$(dirname "$0")/.."
list=$1
sysroot=$2

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
fail() {
    echo "armhf: $*" >&2
    exit 1
}

printf '%s\n' g++-arm-linux-gnueabihf qemu-user-static | cmake/install-packages.sh /dev/stdin

# The tests start our programs themselves, so the kernel must hand ARM programs to qemu.
binfmt=/proc/sys/fs/binfmt_misc
if ! grep -qs '^enabled' $binfmt/qemu-arm; then
    [ -e $binfmt/register ] || $sudo mount -t binfmt_misc binfmt_misc $binfmt 2>/dev/null ||
        fail "cannot mount binfmt_misc on $binfmt, so ARM programs cannot start under qemu"
    [ -e $binfmt/qemu-arm ] || $sudo sh -c "cat /usr/lib/binfmt.d/qemu-arm.conf > $binfmt/register" 2>/dev/null ||
        fail "cannot register qemu-arm with binfmt_misc"
    grep -qs '^enabled' $binfmt/qemu-arm || echo 1 | $sudo tee $binfmt/qemu-arm >/dev/null ||
        fail "cannot enable qemu-arm in binfmt_misc"
fi

# The C library and the C++ runtime come with the libraries; their headers are named for the compiler.
libraries="libc6-dev libstdc++-12-dev $(sed 's/#.*//' "$list" | tr -s ' \t' '\n' | grep -- '-dev$' | sort | tr '\n' ' ')"
# libsdl2-mixer-dev's JACK dependency has two providers; apt needs one named.
libraries="$libraries libjack-jackd2-dev"
stamp="$sysroot/.libraries"
[ "$(cat "$stamp" 2>/dev/null)" = "$libraries" ] && exit 0

echo "Fetching the armhf libraries into $sysroot"
mkdir -p "$sysroot.apt/lists/partial" "$sysroot.apt/archives/partial"
apt=$(cd "$sysroot.apt" && pwd)
touch "$apt/status"
set -- -qq -o APT::Architecture=armhf -o APT::Architectures::=armhf -o Dir::State="$apt" \
    -o Dir::State::status="$apt/status" -o Dir::Cache="$apt" -o Dir::Cache::archives="$apt/archives" \
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)"
apt-get "$@" update || fail "apt-get update failed for armhf"
# shellcheck disable=SC2086
apt-get "$@" install --download-only --no-install-recommends -y $libraries ||
    fail "apt-get could not fetch the armhf libraries"

# Unpacked beside the sysroot and moved into place, so an interrupted run starts again.
rm -rf "$sysroot.new"
mkdir -p "$sysroot.new/usr/lib" "$sysroot.new/usr/bin" "$sysroot.new/usr/sbin"
ln -s usr/lib "$sysroot.new/lib"
ln -s usr/bin "$sysroot.new/bin"
ln -s usr/sbin "$sysroot.new/sbin"
for deb in "$apt"/archives/*.deb; do
    dpkg-deb --fsys-tarfile "$deb" | tar -x --keep-directory-symlink -C "$sysroot.new"
done
# Links that name an absolute path must stay inside the sysroot.
root=$(cd "$sysroot.new" && pwd)
find "$root" -type l -lname '/*' | while read -r link; do
    ln -sfn "$(realpath -ms --relative-to="$(dirname "$link")" "$root$(readlink "$link")")" "$link"
done
# qemu reads a path from the sysroot where the sysroot has it: fonts and their settings come from the machine.
rm -rf "$root/etc/fonts" "$root/usr/share/fonts" "$root/var"
rm -rf "$sysroot"
mv "$sysroot.new" "$sysroot"
echo "$libraries" >"$stamp"
