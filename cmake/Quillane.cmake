# Shared build settings and helpers for every folder of the project.

add_library(quillane_options INTERFACE)
target_include_directories(quillane_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(quillane_options INTERFACE -Wall -Wextra -Wpedantic)
if(QUILLANE_WERROR)
  target_compile_options(quillane_options INTERFACE -Werror)
endif()
if(QUILLANE_SANITIZE)
  set(QUILLANE_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${QUILLANE_SANITIZE_FLAGS})
  add_link_options(${QUILLANE_SANITIZE_FLAGS})
endif()
if(QUILLANE_FUZZ)
  # Every library gets libFuzzer's coverage hooks; only the fuzz targets link its main.
  # -O1 with line tables only: fast enough to fuzz, quick to build in CI. clang 14 can
  # not emit the function-type check inside coroutines ("Cannot represent a difference
  # across sections"), so that one check of UBSan is left out.
  set(QUILLANE_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                          -fno-omit-frame-pointer)
  add_compile_options(-fsanitize=fuzzer-no-link ${QUILLANE_FUZZ_FLAGS} -O1 -gline-tables-only)
  add_link_options(${QUILLANE_FUZZ_FLAGS})
endif()

# quillane_folder_library(<name> [DEPS ...]): one static library from every .cpp below
# the calling folder, so adding a file never means editing a list.
function(quillane_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC quillane_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE quillane_options ${ARG_DEPS})
  endif()
endfunction()

# quillane_test_binary(<folder> [DEPS ...]): one GoogleTest binary per folder of tests.
function(quillane_test_binary folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE quillane_options quillane_test_support ${ARG_DEPS}
                        GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QUILLANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# quillane_pack_story(<target> <json> <output>): packs a JSON story source into a file
# of the binary object format at build time with tbsd. Relative paths are taken from
# the calling folder's source (json) and build (output) folders.
function(quillane_pack_story target json output)
  get_filename_component(json_path ${json} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(output_path ${output} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  add_custom_command(OUTPUT ${output_path}
                     COMMAND tbsd pack ${json_path} ${output_path}
                     DEPENDS tbsd ${json_path}
                     COMMENT "Packing ${json}"
                     VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output_path})
endfunction()
