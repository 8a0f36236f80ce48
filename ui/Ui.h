#pragma once
// ui: the thin layer over Qt that every window uses.
//
// - Twips.h        twips to pixels, window placement by client area
// - Colours.h, Fonts.h, Look.h   the common look; Fonts.cpp maps the
//                  Windows faces of the layouts to installed ones
// - Layout.h, Form.h   a window's layout table and the one builder
// - Label.h        the layouts' label (border, wrap at blanks, fit width)
// - GridData.h, Grid.h   the table grid: plain data and its widget
// - TextPrinter.h  the printer the reports print on; ColumnPrinter.h the
//                  shared column logic; SystemPrinter.h (Qt, PDF when there
//                  is no printer) and RecordingPrinter.h (tests)
// - MessageBox.h, ModalDialog.h, Beep.h, WaitCursor.h   user feedback that
//                  tests can answer ahead (TestMode.h switches that on)
//
// Nothing here knows about mortgages: the windows in app/ give the layouts,
// texts and numbers.

#include "ui/Beep.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/RecordingPrinter.h"
#include "ui/SystemPrinter.h"
#include "ui/TestMode.h"
#include "ui/WaitCursor.h"
