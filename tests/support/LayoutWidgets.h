// Checks that a layout file loads on its own and holds every widget name a screen looks up.
#pragma once

#include <string>
#include <vector>

// Loads `file` with an empty texture cache, so that its pictures are read afresh, and expects
// a widget for each of `names`; failures name the file and the widget.
void expectLayoutWidgets(const std::string& file, const std::vector<std::string>& names);
