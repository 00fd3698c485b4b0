// kestrowe-gallery DIR [FOLDER...]: a picture of every screen and a PDF of every layout, with the sample
// case.
#include "gallery/remaining_layouts.h"
#include "gallery/scenes.h"
#include "support/windows/offscreen.h"

#include <gtest/gtest.h>

#include <iostream>

namespace ksw::gallery {
namespace {

// Gathers the scenes and plays them into one Gallery. Each Scene puts its own address on a list
// while the globals are being set up; main then plays those that were asked for and ends with the
// faults and a count. The list is a static inside a function, so it exists whichever file's scenes
// are constructed first. That order is not fixed between files, so no scene may build on another.
std::vector<const Scene*>& scenes() {
    static std::vector<const Scene*> registered;
    return registered;
}

} // namespace

Scene::Scene(const char* shown, void (*action)(Gallery&)) : folder(shown), play(action) {
    // Only the address is kept, so a Scene has to live as long as the list is used, as the global
    // ones do.
    scenes().push_back(this);
}

const std::vector<const Scene*>& Scene::all() {
    return scenes();
}

} // namespace ksw::gallery

int main(int argc, char** argv) {
    using namespace ksw::gallery;
    const auto application = ksw::testing::offscreen_application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    // The empty test has to come first, since first() needs an element. The dash test stops an
    // option such as --help from being created as a folder.
    if (arguments.isEmpty() || arguments.first().startsWith('-') || !QDir().mkpath(arguments.first())) {
        std::cerr << "Usage: kestrowe-gallery DIR [FOLDER...]\n";
        return 2;
    }

    Gallery gallery(arguments.first());
    const QStringList wanted = arguments.mid(1);
    for (const Scene* scene : Scene::all()) {
        // An exception ends only the scene that threw it: it becomes a fault under that scene's
        // folder, and the next scene still plays.
        try {
            // Several scenes may share a folder name; "reports" plays all three that bear it.
            if (wanted.isEmpty() || wanted.contains(scene->folder))
                scene->play(gallery);
        } catch (const std::exception& error) {
            gallery.report(scene->folder + ": " + error.what());
        }
    }
    // Done only on a full run, because the layouts of scenes that were not played would otherwise
    // count as left out.
    if (wanted.isEmpty())
        print_remaining_layouts(gallery);
    // No test is running here, so GoogleTest files failed checks from the support classes under
    // its ad hoc result.
    if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        gallery.report("a scene left a message unanswered");

    for (const QString& fault : gallery.faults())
        std::cout << fault.toStdString() << '\n';
    std::cout << gallery.files() << " files, " << gallery.faults().size() << " faults\n";
    // Success needs at least one file and no fault. A misspelt folder plays nothing, counts 0
    // files and returns 1.
    return gallery.files() > 0 && gallery.faults().isEmpty() ? 0 : 1;
}
