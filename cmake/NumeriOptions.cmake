# Warnings and sanitizers, set once for every target of the project.
option(NUMERI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra -Wpedantic)
# The hot loops (a row of cells filled, copied to a transcript and checked)
# are written for the vectorizer. At -O2, the optimisation of the default
# preset and of Debian's builds, GCC vectorizes only the loops it finds very
# cheap, which none of them is; the full cost model is what -O3 uses.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fvect-cost-model=dynamic)
endif()
# emscripten leaves C++ exceptions off unless asked; the programs unwind with them.
# The byte loops of long output take WebAssembly's 128-bit SIMD (in Chrome and
# Firefox since 2021, Safari since 16.4 in 2023; console/wasm_byte_loops.h),
# and memcpy its bulk memory copy (older still).
if(EMSCRIPTEN)
  add_compile_options(-fexceptions -msimd128 -mbulk-memory)
  add_link_options(-fexceptions -msimd128 -mbulk-memory)
endif()

# numeri_build_tool(TARGET): a tool run at build time. In the browser build it
# is run by node (the toolchain's emulator), on the real files, with its
# WebAssembly inside the script (node's fetch cannot read a local path).
function(numeri_build_tool target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sSINGLE_FILE=1 -sENVIRONMENT=node)
  endif()
endfunction()
if(NUMERI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The hardening of a Debian package (dpkg-buildflags with hardening=+all on
# Debian 12): fortified library calls, the stack protector, format checks,
# PIE, relro and bind-now. The Debian build gets the same flags from
# dpkg-buildflags and turns this off; the sanitizer build has its own checks,
# and WebAssembly has neither a stack guard nor a dynamic linker.
option(NUMERI_HARDENING "Build with the hardening flags of a Debian package" ON)
if(NUMERI_HARDENING AND NOT NUMERI_SANITIZE AND NOT EMSCRIPTEN)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # Fortified calls need optimisation: none in a Debug build.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

# Each program carries its own copy of the C++ runtime: loading the shared
# libstdc++ (and the libm and libgcc_s it needs) takes about 0.4 ms at every
# start, half the run of a short answer. The Debian build turns this off and
# uses the system's libraries; the sanitizer build keeps them shared too.
option(NUMERI_STATIC_RUNTIME "Link the C++ runtime into each program" ON)

# The author's lines of the framed screens. Left as they are, a student sees
# the suite's name alone, never a form to fill in; the environment variables
# of the same names, or the page's settings file, set them without a rebuild.
set(NUMERI_AUTHOR_SIGNATURE "numeri" CACHE STRING
    "Signature shown on the framed opening screens")
set(NUMERI_AUTHOR_CONTACT_1 "numeri" CACHE STRING "Author contact, first line")
set(NUMERI_AUTHOR_CONTACT_2 "" CACHE STRING "Author contact, second line")
set(NUMERI_AUTHOR_CONTACT_3 "" CACHE STRING "Author contact, third line")

# Link-time optimisation inlines the console's small calls across files (every
# digit written goes through writeNumber, Console and Screen); the sanitizer
# and debug builds keep plain linking. -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF
# turns it off.
if(NOT DEFINED CMAKE_INTERPROCEDURAL_OPTIMIZATION AND NOT NUMERI_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT numeri_ipo_supported LANGUAGES CXX)
  if(numeri_ipo_supported)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    # GCC 12 reports std::string concatenations inlined at link time as buffer
    # overflows (a known false positive); the sanitizer build checks them for real.
    add_link_options(-Wno-stringop-overflow)
  endif()
endif()
