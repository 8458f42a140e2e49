package com.quorvelin.valtorre.gpservice;

import harness.Calls;

public class GPQuestsManager {
    public static void loadQuest() { Calls.record(); }
    public static void showQuests() { Calls.record(); }
    public static void acceptQuest(String questId) { Calls.record(questId); }
    public static void submitEvent(String eventId, int increment) { Calls.record(eventId, increment); }

    public static native void nativeLoadQuestComplete(String json);
}
