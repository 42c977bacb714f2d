# i386: 32-bit x86. This processor runs its programs itself: the target's own loader starts them
# with the target's libraries, faster than qemu-i386.
set(processore i686)
set(triplet i686-linux-gnu)
set(emulatore /usr/${triplet}/lib/ld-linux.so.2 --library-path /usr/${triplet}/lib)
include(${CMAKE_CURRENT_LIST_DIR}/comune.cmake)
