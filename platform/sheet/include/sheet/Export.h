#pragma once
// libplatform_sheet is built with hidden symbols: only what these headers
// mark is its interface (the workbook writer and the spreadsheet launcher).
#define SHEET_API __attribute__((visibility("default")))
