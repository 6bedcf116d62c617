#pragma once
// Enter-as-Tab, the form-level key filter the base forms share: Enter moves
// the focus to the next tab stop (wrapping), in a data grid it steps the
// selected column and still reaches the grid, and in a memo or a summary
// grid's cell area it is left to the control.

#include <functional>

#include "ui/Export.h"

class QKeyEvent;
class QWidget;

namespace ui {

class Form;

// Returns true when the key was swallowed.
UI_API bool EnterAsTab(Form* form, QKeyEvent* e);

// Marks a control that keeps Enter for itself (a summary grid's cell area).
UI_API void SetKeepsEnter(QWidget* w, bool on = true);
UI_API bool KeepsEnter(const QWidget* w);

// A control's key-down handler (the platform's OnKeyDown), run through the
// guard before the control sees the key; returning true takes the key.
UI_API void InstallKeyDown(QWidget* w, std::function<bool(QKeyEvent*)> handler);

}  // namespace ui
