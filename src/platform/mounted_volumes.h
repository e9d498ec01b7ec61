#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace hobwright {

// A drive the user plugs in and takes out, mounted and ready.
struct MountedVolume {
    QString rootPath;
    QString name; // as the system labels it; the folder's name when it has no label

    bool operator==(const MountedVolume& other) const = default;
};

// The removable drives mounted now. Tests cannot plug in a drive, so they hand the list in
// advance with setVolumesForTesting().
class MountedVolumes {
public:
    QList<MountedVolume> removableVolumes() const;

    // Test hook: the list returned from now on; nothing goes back to the system's list.
    void setVolumesForTesting(std::optional<QList<MountedVolume>> volumes) {
        _testVolumes = std::move(volumes);
    }

private:
    std::optional<QList<MountedVolume>> _testVolumes;
};

MountedVolumes* mountedVolumes();

} // namespace hobwright
