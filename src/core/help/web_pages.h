#pragma once

#include <QString>

// Host of the maker's web pages; a reserved name until the product has a site of its own.
inline constexpr char webHost[] = "orvella.example";

QString productPageUrl();
QString howToPageUrl();
