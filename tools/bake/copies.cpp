// Files that the game takes as they are: particle definitions and fonts.

#include <pugixml.hpp>

#include "system.h"

namespace zv::bake {

Jobs planParticles(const Path& plist) {
    const std::string xml = readFile(plist);
    pugi::xml_document document;
    if (const auto result = document.load_string(xml.c_str()); !result)
        fail("{}", result.description());
    if (!document.child("plist").child("dict")) fail("it holds no <plist><dict>");

    const std::string name = plist.filename();
    // The text read while planning is both the input that gets hashed and what the job writes, so
    // the stamp fits the baked file even if the source changes in between.
    return {{plist, {name}, xml, [=](const Path& folder) { writeFile(folder / name, xml); }}};
}

Jobs planFonts(const Path& table) {
    Jobs jobs;
    for (const std::string& line : readLines(table)) {
        const Words row = split(line, "|");
        if (row.size() != 2) fail("cannot read: {}", line);

        // The input is this one line, so a change to one row leaves the other fonts fresh.
        jobs.push_back(
            {table, {row[0]}, line, [row](const Path& folder) {
                 // Several installed files can match; the first one listed is taken.
                 const Words installed = split(run({"fc-list", "-f", "%{file}\n", row[1]}), "\n");
                 if (installed.empty()) fail("the font {} is not installed", row[1]);
                 writeFile(folder / row[0], readFile(installed.front()));
             }});
    }
    return jobs;
}

}  // namespace zv::bake
