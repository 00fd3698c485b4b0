// Everything that a screen is declared with. docs/screens.md shows how.
#pragma once

#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choosers.h"
#include "platform/forms/grid.h"
#include "platform/forms/labels.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "platform/forms/screen.h"
#include "platform/forms/tabs.h"
#include "platform/forms/theme.h"
