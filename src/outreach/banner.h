// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/windowtable.h"

class QWidget;
class WebPages;

// Frame2 with the Label61 link to the forum's home page, atop the main and the test window.
QWidget *makeBanner(QWidget *window, const ControlRow &frame, const ControlRow &label,
                    WebPages &pages);
