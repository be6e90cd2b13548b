# Builds for 32-bit ARM Linux (Debian's armhf) with Debian's cross compiler, against the armhf libraries in
# CMAKE_SYSROOT (tools/build-armhf.sh makes one), and runs what it built, the tests among them, under qemu.

if(NOT CMAKE_SYSROOT)
    message(FATAL_ERROR "Set CMAKE_SYSROOT to a folder of armhf libraries, such as tools/build-armhf.sh makes.")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
# The note that GCC 7.1 changed how some arguments are passed concerns only code built by an older compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

# Programs, the compiler cache and pkg-config among them, are this machine's; everything else is the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L ${CMAKE_SYSROOT})
