# Run in script mode after a test executable is linked: lists its tests and
# writes one CTest test per test suite into CTEST_FILE.
#
# A suite runs in one process, so a whole calculation that its tests share
# (SetUpTestSuite) is made once, and the start-up of the sanitized,
# Qt-linked executable is paid once per suite rather than once per test.
#
# A filter that matches no test would pass quietly, so a run of no test
# fails.
#
# Inputs: TEST_EXECUTABLE, CTEST_FILE, TEST_ENVIRONMENT.
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with a period, perhaps
  # followed by a comment of a typed suite ("Suite.  # TypeParam = int").
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES ENVIRONMENT [==[${TEST_ENVIRONMENT}]==]\n"
      "  FAIL_REGULAR_EXPRESSION [==[Running 0 tests]==])\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
