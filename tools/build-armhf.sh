#!/usr/bin/env bash
# Cross-builds for 32-bit ARM (Debian's armhf) into build/armhf, against the armhf libraries in a sysroot of their own,
# build/armhf-sysroot, so that no package of this machine is touched. Installs the cross compiler and qemu if they are
# missing, and makes the sysroot afresh when the list below changes. Usage: tools/build-armhf.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

# The target's side of tools/packages.txt: its libraries, fonts and OpenGL, and the C and C++ libraries.
sysroot_packages=(
    libc6-dev libstdc++-12-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libharfbuzz-dev libfmt-dev libglm-dev
    nlohmann-json3-dev libcli11-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
    fonts-quicksand fonts-noto-core
    libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri
    libgtest-dev libgmock-dev libbenchmark-dev
)
sysroot=build/armhf-sysroot

make_sysroot() {
    local fresh=$sysroot.new mode=chrootless link
    ((EUID != 0)) || mode=root
    rm -rf "$fresh"
    mkdir -p "$(dirname "$sysroot")"
    # Unpacking alone runs nothing of the target's, so it needs neither root nor an emulator.
    mmdebstrap --mode=$mode --variant=extract --architectures=armhf --include="${sysroot_packages[*]}" bookworm "$fresh"
    # qemu looks in the sysroot first, where these folders would stand in for this machine's.
    rm -rf "$fresh"/{dev,proc,run,sys,tmp,var}
    # A link to an absolute path means that path inside the sysroot, not on this machine.
    find "$fresh" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
        ln -sfnr "$fresh$(readlink "$link")" "$link"
    done
    echo "${sysroot_packages[*]}" >"$fresh/.packages"
    rm -rf "$sysroot"
    mv "$fresh" "$sysroot"
}

tools/install-packages.sh g++-arm-linux-gnueabihf qemu-user mmdebstrap
[[ $(cat "$sysroot/.packages" 2>/dev/null) == "${sysroot_packages[*]}" ]] || make_sysroot
exec tools/build.sh armhf "$@"
