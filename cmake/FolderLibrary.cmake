# One static library per source folder: every .cpp and .h in the folder belongs to it,
# so adding a file needs no edit here.
# The moc step of an existing build tree does not notice a header added to the folder, so
# when the folder's files change, its stamp is removed and moc runs again.
function(scriva_rerun_moc_when_files_change name files)
  string(SHA1 digest "${files}")
  if(NOT digest STREQUAL "${SCRIVA_FILES_DIGEST_${name}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    set(SCRIVA_FILES_DIGEST_${name} ${digest} CACHE INTERNAL "")
  endif()
endfunction()

# A file named main.cpp is the folder's program, not part of its library.
function(scriva_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources MATCHES "\\.cpp")
    add_library(${name} STATIC ${sources})
    scriva_rerun_moc_when_files_change(${name} "${sources}")
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# One test program per test folder, linked with the library it tests; each test case
# becomes a CTest test, run headless with the leak suppressions of the system libraries.
function(scriva_folder_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE scriva_test_support ${ARG_DEPENDS})
  target_compile_definitions(${name} PRIVATE
    FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures" TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endfunction()
