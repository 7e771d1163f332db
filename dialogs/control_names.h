#pragma once
// The names a screen reader speaks for the controls of the dialogs. Buttons, check boxes and
// statics are named by their own text, as the platform names them. A read-only field is named
// by the text it shows. Scroll bars, up-down controls, list and combo boxes have no text of
// their own: they take the label that stands before them in the template's order, as the
// platform's rule on Windows does (Wine's oleacc names none of them and no platform annotation
// works there, so the dialogs answer for these controls themselves).
#include <cstddef>

enum class NameSource { Platform, OwnText, LabelBefore };

// By the control's window class name (any case) and, for an edit field, whether it is
// read-only.
NameSource NameSourceFor(const char* className, bool readOnly);

// A label's text as a name: the mnemonic marks left off ("&&" stays one "&"), line breaks as
// blanks, and no blanks at either end. Writes at most size bytes, the terminator included, and
// returns the length.
std::size_t LabelName(const char* label, char* name, std::size_t size);
