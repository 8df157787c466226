# Build options and helpers shared by every folder of the project.

option(FV_BUILD_GUI "Build the desktop program and the Qt Widgets/SQL parts" ON)
option(FV_BUILD_WIDGET_TESTS "Build the offscreen tests that need only Qt Widgets, also without the GUI (sanitizer builds)" OFF)
option(FV_BUILD_BENCHMARKS "Build the Google Benchmark programs" ON)
option(FV_WERROR "Treat warnings in the project's own code as errors" OFF)
option(FV_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(FV_BUILD_TOOLS "Build the screenshot programs beside the desktop tests (run by hand, never by CTest)" ON)
option(FV_PRECOMPILED_HEADERS "Precompile the toolkit's and the model's headers of the desktop program and its tests" ON)
option(FV_USE_LLD "Link with lld where it is installed" ON)
option(FV_TEST_BUILD "Build the tests and benchmarks; the programs then honour what only a test run sets (FV_SINGLE_INSTANCE_KEY). Off for a build that is delivered" ON)
set(FV_SANITIZE "" CACHE STRING "Sanitizer build: '', 'address' (ASan+UBSan) or 'thread'")
set_property(CACHE FV_SANITIZE PROPERTY STRINGS "" address thread)

if(FV_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(FV_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT FV_SANITIZE STREQUAL "")
  message(FATAL_ERROR "FV_SANITIZE must be empty, 'address' or 'thread'")
endif()
if(FV_SANITIZE STREQUAL "address")
  # The run-time's defaults for every program of the ASan build (see the source), linked into
  # each executable once the whole project has been read.
  add_library(fv_asan_default_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/asan_default_options.cpp)
  function(_fv_link_asan_default_options dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE fv_asan_default_options)
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
      _fv_link_asan_default_options(${subdir})
    endforeach()
  endfunction()
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _fv_link_asan_default_options [[${CMAKE_SOURCE_DIR}]])")

  # Every test program of the ASan build takes the leak check's exception for QtTest's own
  # watchdog thread (see the source); the program exports it so that QtTest binds to it.
  add_library(fv_lsan_qtest_watchdog OBJECT ${CMAKE_CURRENT_LIST_DIR}/../tests/lsan_qtest_watchdog.cpp)
  target_link_options(fv_lsan_qtest_watchdog INTERFACE "LINKER:--export-dynamic-symbol=_ZN7QThreadC2EP7QObject")
  target_link_libraries(fv_lsan_qtest_watchdog INTERFACE ${CMAKE_DL_LIBS})
endif()
if(FV_SANITIZE)
  # The sanitizer builds are where a broken assumption is cheapest to catch, so they check
  # assertions whatever the build type's flags say: -UNDEBUG comes after those flags and turns
  # assert() back on, and Qt's own switch keeps Q_ASSERT on although Qt's CMake files define
  # QT_NO_DEBUG for every configuration but Debug.
  add_compile_options(-UNDEBUG)
  add_compile_definitions(QT_FORCE_ASSERTS)
endif()

if(FV_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "FV_FUZZ needs clang (configure with CXX=clang++)")
endif()

# lld links the hundred test programs several times faster than the default linker, which
# counts on a CI machine of two cores.
if(FV_USE_LLD)
  find_program(FV_LLD_PROGRAM ld.lld)
  if(FV_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Every test of the desktop program parses the toolkit's widget and test headers and the
# model's: one precompiled copy serves them all, in GCC's builds and in clang's sanitizer
# builds alike (there it takes a test's compilation from about 1.9 s to 0.7 s). Clang takes
# macros that a test defines on top of the shared header's; only one defined differently
# would make it refuse the header.
if(FV_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
  set(FV_USE_PCH TRUE)
else()
  set(FV_USE_PCH FALSE)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  if(FV_USE_PCH)
    # ccache caches compilations with a precompiled header only when told not to look for
    # the macros and times it cannot see through one.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ${CCACHE_PROGRAM})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      # Clang writes the time into its precompiled header, which ccache cannot cache.
      add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
endif()

# Warnings for the project's own targets only: generated code (moc, uic, rcc) and third-party
# headers are not held to them.
function(fv_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(FV_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's sanitizer code paths give false "may be used uninitialized" warnings in the
    # standard library's own headers (std::regex); GCC's manual warns of exactly this.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(FV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A test program's own code is compiled at -O1 where the build optimises more: the code it
# tests keeps the build's level, and GCC's -O2 took half as long again over the tests' large
# sources (most of the main build's time).
function(fv_test_code_optimisation target)
  if(NOT FV_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
  endif()
endfunction()

function(_fv_reuse_test_pch target pch)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  # A test's moc output is almost always included in its own source, which leaves AUTOMOC's
  # file empty; loading the precompiled header for it took longer than the test's own code.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The tests that do not link the desktop program share a precompiled QtCore and QtTest
# (tests/CMakeLists.txt), made without Qt's GUI, widget and network modules. Those modules'
# macros change what QtTest's headers declare, and clang would take the header for a test that
# defines them without a word, so a test that links one of them, however indirectly, parses
# the headers itself.
function(_fv_reuse_core_test_pch target)
  set(todo ${target})
  set(seen "")
  while(todo)
    list(POP_FRONT todo item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT TARGET "${item}" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    set(usage "")
    foreach(property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS COMPILE_DEFINITIONS)
      get_target_property(value ${item} ${property})
      if(value)
        string(APPEND usage ";${value}")
      endif()
    endforeach()
    if(usage MATCHES "QT_(GUI|WIDGETS|NETWORK)_LIB")
      return()
    endif()
    foreach(property INTERFACE_LINK_LIBRARIES LINK_LIBRARIES)
      get_target_property(value ${item} ${property})
      if(value)
        list(APPEND todo ${value})
      endif()
    endforeach()
  endwhile()
  _fv_reuse_test_pch(${target} fv_core_test_pch)
endfunction()

# fv_add_test(NAME name SOURCES ... [LIBS ...] [DATABASE] [GUI|WIDGETS] [LABELS ...] [TIMEOUT s])
# One QtTest executable registered with CTest.
#   DATABASE: the test needs the throwaway PostgreSQL cluster (the 'pg' fixture); libpq's
#             PGHOST/PGPORT/PGUSER point at it, and FvTest::TestDatabase gives each test a
#             database of its own.
#   GUI:      needs Qt Widgets; runs on the offscreen platform and is left out of builds
#             without the GUI.
#   WIDGETS:  like GUI, but needs nothing of the program beyond its own sources and Qt
#             Widgets, so builds without the GUI still build it when FV_BUILD_WIDGET_TESTS is
#             on (the sanitizer builds, which leave the program out).
function(fv_add_test)
  cmake_parse_arguments(T "DATABASE;GUI;WIDGETS" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_GUI AND NOT FV_BUILD_GUI)
    return()
  endif()
  # The tests of the desktop program's screens (not those that need only Qt Widgets) link the
  # program's library, and with it the headers of the shared precompiled header.
  set(T_APP ${T_GUI})
  if(T_WIDGETS)
    if(NOT FV_BUILD_GUI AND NOT FV_BUILD_WIDGET_TESTS)
      return()
    endif()
    set(T_GUI TRUE)
  endif()
  if(T_DATABASE AND NOT FV_BUILD_GUI)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  if(TARGET fv_lsan_qtest_watchdog)
    target_link_libraries(${T_NAME} PRIVATE fv_lsan_qtest_watchdog)
  endif()
  set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  fv_project_target(${T_NAME})
  fv_test_code_optimisation(${T_NAME})
  if(T_APP AND TARGET fv_test_pch)
    _fv_reuse_test_pch(${T_NAME} fv_test_pch)
  elseif(TARGET fv_core_test_pch)
    # Decided once the folder has added everything the test links (a deferred call reads
    # variables when it runs, so the name is written into it now).
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _fv_reuse_core_test_pch [[${T_NAME}]])")
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  # The programs a test starts take a single-instance key of this build tree, so suites of
  # two checkouts, or a program the developer runs, never refuse each other.
  set(env "QT_QPA_PLATFORM=offscreen" "FV_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp"
          "FV_SINGLE_INSTANCE_KEY=FerovanII test run ${_fv_build_hash}")
  set(labels ${T_LABELS})
  if(T_DATABASE)
    list(APPEND env "PGHOST=${FV_PG_SOCKET_DIR}" "PGPORT=${FV_PG_PORT}" "PGUSER=${FV_PG_USER}" "PGDATABASE=postgres")
    set_tests_properties(${T_NAME} PROPERTIES FIXTURES_REQUIRED pg)
    list(APPEND labels db)
  endif()
  if(T_GUI)
    list(APPEND labels gui)
  endif()
  if(NOT T_TIMEOUT)
    # A bound for a hung test: on two busy cores the longest tests take several times the
    # minute they take on an idle machine.
    set(T_TIMEOUT 600)
  endif()
  if(FV_SANITIZE)
    # Instrumented code runs two to five times slower; the bound is for a hung test, not a
    # slow one.
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  endif()
  if(FV_SANITIZE STREQUAL "thread")
    # Qt is not built with ThreadSanitizer: see tests/tsan.supp for what that hides.
    # Accesses made inside Qt are left out; ours are all checked.
    list(APPEND env "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  elseif(FV_SANITIZE STREQUAL "address")
    list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT} LABELS "${labels}")
endfunction()

# Runs the test functions FUNCTIONS of the test NAME once more under each of LOCALES as the
# system locale, as tests NAME_<locale> with NAME's environment, fixtures and labels. The
# toolkit reads the system locale from the environment once, so a test cannot change it
# itself; FV_SYSTEM_LOCALE tells the test which one its run was started under.
function(fv_add_system_locale_runs NAME)
  cmake_parse_arguments(R "" "" "FUNCTIONS;LOCALES" ${ARGN})
  if(NOT TEST ${NAME})
    return()
  endif()
  foreach(_locale ${R_LOCALES})
    set(_run ${NAME}_${_locale})
    add_test(NAME ${_run} COMMAND ${NAME} ${R_FUNCTIONS})
    foreach(_property ENVIRONMENT FIXTURES_REQUIRED LABELS TIMEOUT RESOURCE_LOCK)
      get_test_property(${NAME} ${_property} _value)
      if(NOT _value STREQUAL "NOTFOUND")
        set_tests_properties(${_run} PROPERTIES ${_property} "${_value}")
      endif()
    endforeach()
    set_property(TEST ${_run} APPEND PROPERTY ENVIRONMENT
                 "LANG=${_locale}.UTF-8" "LC_ALL=${_locale}.UTF-8" "FV_SYSTEM_LOCALE=${_locale}")
  endforeach()
endfunction()

# The throwaway PostgreSQL cluster of a test run. The socket lives in a short path of its own
# (Unix socket paths are limited to 107 bytes); its name follows the build folder so that two
# build trees never share a cluster.
string(MD5 _fv_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_fv_build_hash}" 0 12 _fv_build_hash)
set(FV_PG_SOCKET_DIR "/tmp/fv-pg-${_fv_build_hash}")
set(FV_PG_PORT 5432)
execute_process(COMMAND id -un OUTPUT_VARIABLE _fv_user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(_fv_user STREQUAL "root")
  set(FV_PG_USER postgres)   # initdb refuses root; the cluster runs as the postgres account
else()
  set(FV_PG_USER "${_fv_user}")
endif()

# Adds each named sub-folder that has a CMakeLists.txt. Folders of parts that are not built
# yet are simply absent, so parallel work never edits the same list.
function(fv_add_present_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# After fv_project_target exists: the ASan build's own sources are held to the project's
# warnings too.
foreach(_fv_asan_target fv_asan_default_options fv_lsan_qtest_watchdog)
  if(TARGET ${_fv_asan_target})
    fv_project_target(${_fv_asan_target})
  endif()
endforeach()
