#pragma once
// A canvas shows its backdrop picture and takes mouse events; picture buttons are canvases.
#include "framework/ui/Control.h"
#include "framework/ui/Picture.h"

namespace fw {

class Canvas : public WithMouseEvents<Canvas> {
public:
    ~Canvas() override;
    Picture Backdrop() const { return backdrop_; }
    void SetBackdrop(const Picture& picture);

protected:
    void Attach() override;

private:
    Picture backdrop_;
};

}  // namespace fw
