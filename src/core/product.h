#pragma once

#include <QString>

// The product's names, its list files' extension and its version, as they are shown and stored.
namespace Product {

// Titles of messages, the main button, the data folder.
inline const QString kName = QStringLiteral("Orvella");
// Window titles and the how-to menu item.
inline const QString kFullName = QStringLiteral("Tavrin Orvella");
// Every list file, the default list's among them.
inline const QString kListExtension = QStringLiteral(".orvl");
// The version the build was made from (the project's version in CMake).
inline const QString kVersion = QStringLiteral(ORVELLA_VERSION);

} // namespace Product
