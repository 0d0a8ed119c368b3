#pragma once

#include "engine/app/App.h"
#include "engine/render/Picture.h"

#include <map>
#include <memory>
#include <string>

namespace kestrun {

/// Holds every picture that has been asked for, until the app ends. Game code goes through `Picture::Load`.
class Pictures final : public Service {
public:
    Pictures();
    ~Pictures() override;

    Picture Find(std::string_view path);
    bool Exists(std::string_view path) const;

private:
    /// A picture that could not be read is kept as null, so that it is reported once.
    std::map<std::string, std::unique_ptr<PictureData>, std::less<>> loaded;
};

} // namespace kestrun
