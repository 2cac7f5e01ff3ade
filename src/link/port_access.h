#pragma once
// Why this process may not open a device file, and what the user can do about it, from the
// file itself: its owner, group and permissions, and the groups of the user in the group
// database against those the process holds now (a group joined after the login is in the
// database, but not yet in the processes of that login).

#include <QString>

namespace tavimo {

// What the system tells about a device file and about this process.
struct DeviceAccess {
    QString path;
    QString permissions;  // as ls shows them: "crw-rw----"
    QString owner;        // the file's owner and group by name (their numbers when unnamed)
    QString group;
    bool ownedByUs = false;       // our effective user owns it: its owner's permissions decide
    bool groupMayUse = false;     // the group may read and write it, and is not the superuser's
    QString userName;             // our effective user
    bool userInGroup = false;     // the group database counts the user in the file's group
    bool processInGroup = false;  // this process holds the file's group now
};

// The facts about the device at path, for this process; nothing beyond the path when the file
// cannot be examined.
DeviceAccess deviceAccess(const QString &path);

// The reason an open was denied, in the user's words, with the remedy where the file names
// one: join its group ("sudo usermod -aG GROUP USER", in effect from the next login), or log
// in again when the user has joined it since the login.
QString accessDeniedReason(const DeviceAccess &access);

}  // namespace tavimo
