# Cross build for the phones' CPU (64-bit ARM) with Debian's cross compiler and the arm64
# multiarch builds of the libraries (tools/install-deps.sh --arm64 installs both). Programs built
# here run under the user-mode emulator with the arm64 system root, so CTest and gtest's test
# discovery run the arm64 tests on this machine. The generators that run during the build are
# built for the host instead (see tools/HostTools.cmake).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The emulator's system root is the machine's own: with the arm64 multiarch packages installed,
# /lib/ld-linux-aarch64.so.1 and every arm64 library live in the host's /lib/aarch64-linux-gnu,
# all from one libc6:arm64. (The cross toolchain's own root, /usr/aarch64-linux-gnu, holds an
# older build of the loader: with -L pointing there, the loader of one glibc build ran the
# libc.so.6 of another, and every program that started a thread hung.)
set(SCOPEFORGE_ARM64_SYSROOT /)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${SCOPEFORGE_ARM64_SYSROOT})

# Libraries, headers and CMake package files come from the multiarch folders
# (/usr/lib/aarch64-linux-gnu); programs found (pkg-config, bash) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The linker follows the arm64 libraries' own dependencies (SDL2_mixer's codecs...) there too.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,/usr/lib/aarch64-linux-gnu:/lib/aarch64-linux-gnu")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,/usr/lib/aarch64-linux-gnu:/lib/aarch64-linux-gnu")
