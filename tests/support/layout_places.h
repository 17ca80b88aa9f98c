/*
 * Pairs each control's object name with a pointer to the MainWindowLayout rectangle that places
 * it. Tests can then loop over every rectangle and find its control by name.
 */
#pragma once

#include "core/layout/resize_layout.h"

#include <iterator>
#include <utility>

// Every rectangle of the main window's layout, by the object name of the control it places.
inline constexpr std::pair<const char *, QRect MainWindowLayout::*> kLayoutPlaces[] = {
    {"entriesLabel", &MainWindowLayout::entriesLabel},
    {"entryList", &MainWindowLayout::entryList},
    {"addButton", &MainWindowLayout::addButton},
    {"removeButton", &MainWindowLayout::removeButton},
    {"removeAllButton", &MainWindowLayout::removeAllButton},
    {"moveUpButton", &MainWindowLayout::moveUpButton},
    {"moveDownButton", &MainWindowLayout::moveDownButton},
    {"delayLabel", &MainWindowLayout::delayLabel},
    {"delayDisplay", &MainWindowLayout::delayDisplay},
    {"delayStepper", &MainWindowLayout::delayStepper},
    {"delayUnitLabel", &MainWindowLayout::delayUnitLabel},
    {"startButton", &MainWindowLayout::startButton},
    {"cancelButton", &MainWindowLayout::cancelButton},
};
// Each entry accounts for one QRect. If MainWindowLayout gains a rectangle that has no entry here,
// the sizes no longer match and the build fails.
static_assert(std::size(kLayoutPlaces) * sizeof(QRect) == sizeof(MainWindowLayout),
              "a rectangle without a name");
