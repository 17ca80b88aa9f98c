#pragma once

#include <QIcon>
#include <QPixmap>

// The application's icon, 48 by 48: a stack of documents. Every window carries it.
QIcon appIcon();

// The about box's 400 by 255 picture: the document stack in the upper middle, the product's
// name across the lower part, and the maker's web address in the top right corner.
QPixmap aboutPicture();
