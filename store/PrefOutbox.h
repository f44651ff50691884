// Where the preference store reports what the game server must hear of: a changed prop record
// and money purchases. In the game that is the database's outbox; tests record the calls.
#pragma once

class PrefOutbox {
public:
    virtual ~PrefOutbox() = default;
    // A coin, prop, power or sign-in value changed: the prop record needs uploading.
    virtual void insertTool() = 0;
    virtual void insertBuyprop(int price, int count, int payType, int product) = 0;

    // Hands both on to the database (`GameDao`).
    static PrefOutbox* gameDao();
};
