set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Rewards are computed in 32-bit floats and cut to whole numbers: a fused multiply-add would change them.
add_compile_options(-Wall -Wextra -ffp-contract=off)

find_program(ccacheProgram ccache)
if(ccacheProgram)
  # Without this sloppiness ccache refuses every file that uses the precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ccacheProgram})
  add_compile_options(-fpch-preprocess)
endif()

find_program(moldProgram mold)
if(moldProgram)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `result` to every .cpp file below the given folders.
function(kestrun_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file needs, and any further ones given.
function(kestrun_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map>
                            <memory> <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>
                            ${ARGN})
endfunction()
