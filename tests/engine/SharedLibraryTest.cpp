/*
 * Checks looking up functions by name in a library loaded at run time. Failures are not thrown:
 * find leaves a null pointer and error() holds the text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/SharedLibrary.h"

namespace {

using Length = size_t (*)(const char*);

TEST(SharedLibrary, FindsWhatTheLibraryHasAndNamesTheFirstNameItLacks) {
  engine::SharedLibrary library("libc.so.6", "the C library");
  Length length = nullptr;
  library.find("strlen", length);
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("tomb"), 4u);
  EXPECT_EQ(library.error(), "");

  // Starting from a real function proves that find overwrites the pointer with null on failure.
  // The second missing name must not replace the first in the error.
  Length missing = &std::strlen;
  library.find("no_such_function", missing);
  library.find("another_missing_one", missing);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(library.error(), "the C library lacks no_such_function");
}

TEST(SharedLibrary, AMissingFileFindsNothingAndSaysItCannotOpen) {
  engine::SharedLibrary library("libgravelight-absent.so.9", "absent");
  Length length = &std::strlen;
  library.find("strlen", length);
  EXPECT_EQ(length, nullptr);
  EXPECT_EQ(library.error().rfind("cannot open libgravelight-absent.so.9", 0), 0u) << library.error();
}

}  // namespace
