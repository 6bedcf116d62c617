#pragma once
// libplatform_report is built with hidden symbols: only what these headers
// mark is its interface (the report engine and its devices of report/Report.h,
// the preview of report/Viewer.h, the atomic output file).
#define REPORT_API __attribute__((visibility("default")))
