/*
 * Reads the tour of the game's screens from its script file and lists the window classes that the
 * tour is measured against.
 */
#include "dev/gallery/Tour.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

// The path is fixed when the tool is built.
std::filesystem::path ProjectFolder() {
    return KESTRUN_PROJECT_FOLDER;
}

std::vector<TourStop> ReadTour() {
    std::vector<TourStop> stops;
    for (const std::string& line : Split(ReadFile(ProjectFolder() / "tools/dev/gallery/tour.drive"), '\n')) {
        // "[Shop]" starts a stop named Shop, and the lines up to the next heading become its
        // script. Lines before the first heading are dropped.
        if (line.starts_with('[') && line.ends_with(']'))
            stops.push_back({line.substr(1, line.size() - 2), ""});
        else if (!stops.empty())
            stops.back().script += line + '\n';
    }
    return stops;
}

std::vector<std::string> WindowClasses() {
    std::vector<std::string> names = ClassRegistry::Names();
    // Tells a window by making an object of each class and casting it.
    std::erase_if(names, [](const std::string& name) {
        return !dynamic_cast<const UIWindowBase*>(ClassRegistry::Make<Object>(name).get());
    });
    return names;
}

} // namespace kestrun
