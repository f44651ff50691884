// What the redeem and invite dialogs share: the code typed into "Button_input" through the Java
// side's text field (or taken from the clipboard), the no-network notice on opening, and the
// picture that tells the player a code did not work.
#pragma once

#include <string>

#include "screens/meta/MetaDialog.h"

class CodeEntryLayer : public MetaDialog {
public:
    // The typed or pasted text: it becomes the input button's title.
    void backFromJava(const std::string& text);
    // The code as it stands on the input button.
    std::string title();
    // Whether the text field is open (a container in the dialog blocks its touches meanwhile).
    bool entering() const;

protected:
    // Loads the layout, offers the clipboard and shows the no-network notice when it applies.
    bool initEntry(const LayoutUse& use);
    // Opens the Java side's text field over the input button, `topGap` above its top edge.
    void startInput(int topGap);
    // A picture at the screen's centre that grows from 0.7 to 1.2 in `grow` seconds, stays
    // `stay` more and goes; not a second one while one shows.
    void showNotice(const std::string& picture, float grow, float stay);
};
