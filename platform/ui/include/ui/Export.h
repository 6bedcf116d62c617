#pragma once
// libplatform_ui is built with hidden symbols: only what these headers mark
// is its interface (the application object, the message service, the forms'
// widgets, translations and the pack's units loader).
#define UI_API __attribute__((visibility("default")))
