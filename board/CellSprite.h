// A sprite that fills one slot of a board cell: its kind code and the cell that owns it.
#pragma once

#include <string>

#include "app/base/BaseSprite.h"

class GameObject;

class CellSprite : public BaseSprite {
public:
    // Not virtual: the board's rules ask every cell's kinds many times a frame.
    int getType() const { return kind_; }
    void setType(int kind) { kind_ = kind; }
    GameObject* getOwner() const { return owner_; }
    void setOwner(GameObject* cell) { owner_ = cell; }

protected:
    // Makes T showing `picture`, or a sprite without picture when it is "".
    template <class T>
    static T* make(int kind, const std::string& picture) {
        T* s = new T();
        s->kind_ = kind;
        if (!(picture.empty() ? s->init() : s->initWithFile(picture))) {
            delete s;
            return nullptr;
        }
        s->autorelease();
        return s;
    }

    int kind_ = 0;

private:
    GameObject* owner_ = nullptr;
};
