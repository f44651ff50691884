// Open dialogs and pressable widgets, found by walking the scene in drawing order.
#include "tools/sim/SimDialogs.h"

#include <algorithm>
#include <functional>

#include "engine/nodes/Node.h"
#include "engine/ui/Widget.h"
#include "screens/level/LevelDialog.h"

namespace {

// Children in the order they are drawn: by z, then as added.
std::vector<eng::Node*> drawOrder(eng::Node* node) {
    std::vector<eng::Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(),
                     [](eng::Node* a, eng::Node* b) { return a->getZOrder() < b->getZOrder(); });
    return children;
}

// Visits every shown node under `node` in drawing order, with the dialog it stands in.
void walk(eng::Node* node, const LevelDialog* dialog,
          const std::function<void(eng::Node*, const LevelDialog*)>& visit) {
    if (!node->isVisible()) return;
    if (auto* w = dynamic_cast<eng::ui::Widget*>(node); w && !w->isEnabled()) return;
    if (auto* d = dynamic_cast<const LevelDialog*>(node)) dialog = d;
    visit(node, dialog);
    for (eng::Node* child : drawOrder(node)) walk(child, dialog, visit);
}

bool layoutMatches(const std::string& file, const std::string& wanted) {
    return file == wanted || file == "publish/" + wanted + ".json";
}

}  // namespace

std::vector<std::string> openDialogs(eng::Node* root) {
    std::vector<std::string> files;
    if (!root) return files;
    walk(root, nullptr, [&files](eng::Node* node, const LevelDialog*) {
        if (auto* d = dynamic_cast<const LevelDialog*>(node)) files.push_back(d->getLayoutFile());
    });
    return files;
}

eng::ui::Widget* findPressable(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    size_t slash = name.rfind('/');
    std::string layout = slash == std::string::npos ? "" : name.substr(0, slash);
    std::string widget = slash == std::string::npos ? name : name.substr(slash + 1);
    eng::ui::Widget* found = nullptr;
    walk(root, nullptr, [&](eng::Node* node, const LevelDialog* dialog) {
        auto* w = dynamic_cast<eng::ui::Widget*>(node);
        if (!w || w->getName() != widget) return;
        if (!layout.empty() && !(dialog && layoutMatches(dialog->getLayoutFile(), layout))) return;
        found = w;  // later ones are drawn above
    });
    return found;
}
