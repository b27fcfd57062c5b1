#pragma once
// Where the sources and the build tree lie. Only TestEnvironment.cpp is compiled with the two
// paths: on any other file's compile line they would differ between clones and build trees, and
// the compiler cache would miss on every test file of a fresh clone.
const char* gameTestSourceDir();
const char* gameTestBinaryDir();
