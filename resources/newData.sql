-- The seed: a first launch builds the player's newData.db from this. The last lab and the seasonal one are
-- added from LevelValues.xml. The game reads rows by position, so keep the order of the columns.

CREATE TABLE levelInfo (
  id            INTEGER PRIMARY KEY NOT NULL,  -- the level's number
  levelNo       INTEGER NOT NULL DEFAULT (0),
  totalRetry    INTEGER NOT NULL DEFAULT (0),
  levelScore    INTEGER NOT NULL DEFAULT (0),  -- the best
  levelTime     FLOAT   NOT NULL DEFAULT (0),  -- the longest win, in seconds
  levelBestTime FLOAT   NOT NULL DEFAULT (0),  -- the shortest
  totalStar     INTEGER NOT NULL DEFAULT (0),
  gameMode      INTEGER NOT NULL DEFAULT (0),
  status        INTEGER NOT NULL DEFAULT (0),  -- 1 once open
  levelZombies  INTEGER NOT NULL DEFAULT (0)   -- the par
);

-- The pars of levels 1 to 140, a lab to a line.
INSERT INTO levelInfo (id, levelNo, levelZombies) SELECT key + 1, key + 1, value FROM json_each('[
  2, 2, 2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  2, 2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 2, 3, 2, 3, 3, 3, 4, 3, 3,
  3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  3, 3, 3, 3, 3, 3, 4, 3, 3, 4, 3, 3, 3, 3, 4, 4, 3, 3, 4, 4,
  3, 3, 4, 3, 3, 3, 4, 3, 3, 3, 4, 4, 4, 4, 4, 4, 3, 4, 3, 5
]');

UPDATE levelInfo SET status = 1 WHERE id = 1;

-- Units: 1 coins, 2 gems, 3 energy.
CREATE TABLE levelPowers (
  id        INTEGER PRIMARY KEY NOT NULL,
  leveId    INTEGER NOT NULL,
  powerId   INTEGER NOT NULL,
  qty       INTEGER NOT NULL,
  price     FLOAT   NOT NULL,  -- on the power screen
  unit      INTEGER NOT NULL,
  gamePrice INTEGER NOT NULL,  -- during play
  gameUnit  INTEGER NOT NULL
);

-- A power is offered from the level that introduces it. The game adds the levels before when it is unlocked.
WITH prices (powerId, firstLevel, lastLevel, price, unit, gamePrice) AS (VALUES
  (1,  8, 140, 250, 1,  3),  -- trajectory
  (2, 14, 140,   5, 2,  7),  -- magnet
  (4, 32, 140, 320, 1,  4),  -- ghost zombie
  (5, 40, 140, 370, 1,  5),  -- tap to remove
  (7, 20, 140,   8, 2, 10)   -- skip
)
INSERT INTO levelPowers (leveId, powerId, qty, price, unit, gamePrice, gameUnit)
SELECT levelNo, powerId, 1, price, unit, gamePrice, 2
FROM levelInfo JOIN prices ON levelNo BETWEEN firstLevel AND lastLevel
ORDER BY levelNo, powerId;

CREATE TABLE goalInfo (
  id            INTEGER PRIMARY KEY NOT NULL,
  name          TEXT    NOT NULL,              -- as the lists show it
  shortName     TEXT    NOT NULL,              -- the key that says what counts, and the icon's name
  rewardUnit    INTEGER NOT NULL,
  rewardQty     INTEGER NOT NULL,
  status        INTEGER NOT NULL DEFAULT (0),  -- 1 once completed
  dateCompleted TEXT    NOT NULL DEFAULT '',   -- ddMMyyyy
  priority      INTEGER NOT NULL,              -- the four lowest that are open are active
  goalLimit     INTEGER NOT NULL,
  goalTitle     TEXT    NOT NULL,
  goalAchId     TEXT    NOT NULL DEFAULT ''
);

-- The game knows goals 7, 8 and 40 by their ids. In order of priority, which follows the order in which the
-- levels bring what each goal needs: only the four open goals of lowest priority count.
INSERT INTO goalInfo (priority, id, shortName, goalLimit, rewardUnit, rewardQty, goalTitle, name) VALUES
  ( 1,  1, 'GP_Kill_25', 25, 1, 100, 'Warming Up', 'Kill 25 Zombies'),
  ( 2,  2, '3stars', 3, 1, 150, 'Hat Trick', 'Get 3 Stars On 3 New Levels In A Row'),
  ( 3, 13, 'goalScreen5', 5, 2, 2, 'Goal Getter', 'Open The Goals Screen 5 Times'),
  ( 4, 14, 'dailySpinCount', 1, 1, 100, 'Lucky Dip', 'Spin The Prize Wheel'),
  ( 5,  3, 'gameLoad15', 15, 2, 3, 'Regular', 'Start The Game 15 Times'),
  ( 6, 15, 'GP_HS_10', 10, 1, 200, 'Head Hunter', 'Kill 10 Zombies With A Head Shot'),
  ( 7, 16, 'GP_LC_DifZ', 1, 1, 150, 'Mixed Bag', 'Win A Level Without Using One Kind Of Zombie Twice'),
  ( 8, 17, 'scrollLab', 1, 1, 100, 'Explorer', 'Look Around The Lab Map'),
  ( 9, 18, 'GP_SaveZ_50', 50, 1, 300, 'Thrifty', 'Save 50 Zombies By Winning With Zombies To Spare'),
  (10,  4, 'coinsCollect5000', 5000, 2, 5, 'Piggy Bank', 'Collect 5000 Coins'),
  (11, 19, 'GP_Litre_1000', 1000, 1, 400, 'Bloodbath', 'Spill 1000 Litres Of Zombie Blood'),
  (12, 20, 'GP_TRJ_5', 5, 1, 250, 'Sharp Shooter', 'Use The Trajectory Power 5 Times'),
  (13, 21, 'energyuse20', 20, 3, 5, 'Power User', 'Use 20 Energy'),
  (14,  6, 'energyRefill2', 2, 3, 5, 'Recharged', 'Refill Your Energy 2 Times'),
  (15, 22, 'GP_SootZ_500', 500, 1, 500, 'Trigger Happy', 'Shoot 500 Zombies'),
  (16, 23, 'GP_KT2', 25, 1, 300, 'Brute Force', 'Kill 25 Zombies Of The Second Kind'),
  (17,  5, 'gemsSpend5', 5, 1, 250, 'Treat', 'Spend 5 Gems'),
  (18, 24, 'GP_Mgt_7', 7, 1, 300, 'Magnetic', 'Use The Magnet Power 7 Times'),
  (19, 25, 'GP_Any_Power_2', 2, 2, 3, 'Mix It Up', 'Use 2 Different Powers'),
  (20, 26, 'GP_LC_Exact_Power_2', 2, 1, 400, 'Double Trouble', 'Win A Level Using Exactly 2 Different Powers'),
  (21,  9, 'coinsSpend2000', 2000, 2, 5, 'Big Spender', 'Spend 2000 Coins'),
  (22, 27, 'GP_Saw_50', 50, 1, 400, 'Buzz Cut', 'Kill 50 Zombies With Circular Saws'),
  (23, 28, 'GP_Skip_3', 3, 1, 300, 'Shortcut', 'Skip 3 Levels With The Skip Power'),
  (24, 29, 'GP_KT3', 25, 1, 350, 'Third Wave', 'Kill 25 Zombies Of The Third Kind'),
  (25, 40, 'episodStar1', 60, 2, 5, 'Perfectionist', 'Collect All 60 Stars In Lab 1'),
  (26, 30, 'GP_ZParts_500', 500, 1, 400, 'Spare Parts', 'Cut 500 Zombie Parts'),
  (27, 31, 'GP_Guil_35', 35, 1, 400, 'Off With Heads', 'Kill 35 Zombies With Guillotines'),
  (28, 32, 'GP_LC12Z_10', 10, 2, 5, 'Down To The Wire', 'Win 10 Different Levels With Your Last Zombie'),
  (29, 33, 'GP_GW_35', 35, 1, 400, 'Grinder', 'Kill 35 Zombies With Gear Wheels'),
  (30, 34, 'GP_HS_50', 50, 2, 4, 'Head Master', 'Kill 50 Zombies With A Head Shot'),
  (31, 35, 'GP_ZP_USE', 1, 1, 200, 'Reinforcements', 'Use A Zombie Pack'),
  (32, 36, 'GP_SCI_50', 50, 1, 450, 'Snip Snip', 'Kill 50 Zombies With Scissors'),
  (33, 37, 'GP_Ghost_10', 10, 1, 400, 'Spooky', 'Use The Ghost Zombie 10 Times'),
  (34, 38, 'GP_LC_Z=W_3', 3, 2, 5, 'Marksman', 'Win 3 Different Levels With One Zombie For Each Target'),
  (35, 39, 'GP_KT4', 25, 1, 400, 'Fourth Wave', 'Kill 25 Zombies Of The Fourth Kind'),
  (36, 41, 'GP_AXE_30', 30, 1, 450, 'Lumberjack', 'Kill 30 Zombies With Axes'),
  (37, 42, 'GP_TTR_7', 7, 1, 450, 'Clean Sweep', 'Remove 7 Obstacles With The Remove Power'),
  (38, 43, 'GP_Glass_30', 30, 1, 400, 'Glass Breaker', 'Smash 30 Panes Of Glass'),
  (39, 44, 'GP_LM_30', 30, 1, 450, 'Minesweeper', 'Kill 30 Zombies With Landmines'),
  (40, 45, 'GP_WB_20', 20, 1, 350, 'Box Breaker', 'Break 20 Wooden Boxes'),
  (41, 46, 'GP_Spear_30', 30, 1, 450, 'Spearhead', 'Kill 30 Zombies With Spears'),
  (42, 10, 'gemsSpend15', 15, 1, 500, 'Gem Cutter', 'Spend 15 Gems'),
  (43, 47, 'GP_KT5', 25, 1, 450, 'Fifth Wave', 'Kill 25 Zombies Of The Fifth Kind'),
  (44, 48, 'GP_Beaker_25', 25, 1, 450, 'Acid Test', 'Dissolve 25 Zombies In Acid Barrels'),
  (45, 49, 'GP_Spring_80', 80, 1, 450, 'Boing', 'Bounce 80 Zombies Off Springs'),
  (46, 50, 'GP_Fan_75', 75, 1, 450, 'Blown Away', 'Blow 75 Zombies With Fans'),
  (47, 51, 'breakHiScore', 5, 2, 4, 'Personal Best', 'Beat Your Best Score On 5 Levels'),
  (48, 52, 'hiScore55', 1, 2, 5, 'High Five', 'Score 5555 Or More On Level 55'),
  (49,  7, 'episodUnlock4', 1, 1, 500, 'Deeper Down', 'Unlock Lab 4'),
  (50, 53, 'GP_BH_60', 60, 1, 500, 'Event Horizon', 'Send 60 Zombies Into Black Holes'),
  (51, 54, 'GP_RH_40', 40, 1, 500, 'Anti Gravity', 'Float 40 Zombies Through Gravity Fields'),
  (52, 55, 'GP_KT6', 25, 1, 500, 'Sixth Wave', 'Kill 25 Zombies Of The Sixth Kind'),
  (53, 56, 'GP_PBZ_30', 30, 1, 500, 'Under Pressure', 'Pump 30 Zombies With Pump Boxes'),
  (54, 57, 'GP_ES_75', 75, 1, 500, 'Shocking', 'Zap 75 Zombies With Electric Sparks'),
  (55, 58, 'GP_DrpZombieWeapons_5', 5, 2, 5, 'Butterfingers', 'Knock 5 Spent Weapons Out Of A Level'),
  (56, 59, 'GP_SaveZ_Weapons_75', 75, 1, 500, 'Second Helping', 'Hit 75 Zombies With Weapons That Have Already Killed'),
  (57, 60, 'energyuse50', 50, 3, 10, 'Marathon', 'Use 50 Energy'),
  (58, 61, 'GP_KT7', 25, 1, 600, 'Seventh Wave', 'Kill 25 Zombies Of The Seventh Kind'),
  (59, 11, 'coinsCollect10000', 10000, 2, 10, 'Treasure Hoard', 'Collect 10000 Coins'),
  (60,  8, 'episodUnlock5', 1, 2, 5, 'Past Halfway', 'Unlock Lab 5'),
  (61, 62, 'unlucky7', 7, 1, 300, 'Unlucky', 'Win Nothing On The Prize Wheel 7 Times'),
  (62, 63, 'gemsWinDailySpin', 10, 1, 400, 'Gem Lottery', 'Win 10 Gems On The Prize Wheel'),
  (63, 64, 'dailySpinCoin500', 500, 2, 5, 'Wheel Of Fortune', 'Win 500 Coins On The Prize Wheel'),
  (64, 12, 'coinsSpend10000', 10000, 2, 10, 'High Roller', 'Spend 10000 Coins'),
  (65, 65, 'hiScore99', 1, 2, 10, 'Ninety Nine', 'Score 9999 Or More On Level 99');
