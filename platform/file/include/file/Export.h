#pragma once
// libplatform_file is built with hidden symbols: only what these headers
// mark is its interface (the output file and its temporary files).
#define FILE_API __attribute__((visibility("default")))
