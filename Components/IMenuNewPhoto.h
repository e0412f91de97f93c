#pragma once
// What the editor screen tells the photo-source menu before it opens it:
// whether the photo is for a new background or for a puppet's face.
namespace Components {

class IMenuNewPhoto {
public:
    virtual ~IMenuNewPhoto() = default;
    virtual void setPerBackground(bool forBackground) = 0;
    virtual bool perBackground() const = 0;
};

}  // namespace Components
