CHAPTER Midnight at the Grand Arcade
  id aac97151-c13a-446d-ba3b-d31bdd25d02e
  about The biggest show on the coast is tomorrow morning. Tonight, somebody has locked the doors.
  picture chapter4/card

ROOM A Chapter4Atrium
  picture chapter4/atrium-button
  stage Player@left Mirelle@right

ROOM B Chapter4Window
  picture chapter4/window-button
  stage Player@right Helka@far-right MallMannequinA@plinth-left MallMannequinB@plinth-middle MallMannequinC@plinth-right


CUTSCENE The Eve of the Show
  scene Chapter4Street
  fade in

  Narrator: Three collections, one ticket, and a cow in a wheelbarrow. The Zyla Pack arrives at the Grand Arcade.
  > Player@left Mirelle@far-left Aurette@right
  Aurette (POS_01): 6.02, greet designer. I'm Aurette, the director. 6.03, bad news.
  Player (Confused, POS_05, FashionShowTicket): Could we stay in 6.02 a bit longer?
  Aurette (Sad): The builders have left, and the atrium isn't built. Also half your trunks are on a train to the mountains.
  Mirelle (Angry, POS_01, left): That is not on the list. I have four hundred and six items, and that is not one of them.

CUTSCENE Half a Duocat
  scene Chapter4Street
  fade out

  > Player@left Mirelle@far-left Dorra@guest Belva@right Aurette@far-right
  Belva (Winking, POS_01): Half a collection, darling? How restful for the audience.
  Aurette (left): The Duocats have also brought half. Miss Belva cuts and Miss Dorra sews, and they are not speaking.
  Dorra (Sad, POS_07, left): I'm speaking. I've only just got good at it.
  > exit Belva
  Aurette (POS_06): The show is at nine tomorrow. Any label not signed in at the street door by eight is out. 6.09, I leave briskly.
  Player (Happy, POS_04, left): Fifteen hours. We once did a whole shop in five days, and that had moths.


BATCH Closing Time

GOAL 4.1.1 Clear up after the builders
  cost 100
  reward 25 FOLLOWERS

  > clear defaults
  > Nerissa@far-right
  Mirelle (POS_01): Item four hundred and seven: move the cement mixer. I've had to start on the back of the clipboard.
  Nerissa (Happy, POS_07): Leave me alone with it for a moment. It's beautiful.
  CLEAN rubble plaster
  Player (Happy, POS_04): Look at that roof! You can see every star in Port Taffeta.

GOAL 4.1.2 Lay the catwalk
  cost 200
  reward 30 FOLLOWERS

  > clear others
  > Tavi@right
  Tavi (Confused, POS_05): I've tested the catwalk. It's a plank. I felt I was being asked to leave a ship.
  DECORATE catwalk chapter4/atrium/catwalk-1 chapter4/atrium/catwalk-2 chapter4/atrium/catwalk-3
  Tavi (Happy, POS_03): Beauty walks, turns, and comes back alive! Now let's go home and... What was that clang?


CUTSCENE Clang
  scene Chapter4Atrium
  fade in out

  > clear all
  > Player@left Mirelle@far-left Nerissa@far-right Belva@right
  Narrator: The clock strikes twelve. Every shutter in the Grand Arcade has just come down.
  Belva (Winking, POS_03): Oh dear. Somebody has pulled the night lock. You'll never reach the street door by eight. I shall wave as I sign in.
  Nerissa (left): The lever's on the inside, Belva.
  Belva (POS_01): Naturally. That's how I reached it.
  Player (Confused, POS_05, left): Take your time.
  Belva (Sad): ...Dorra usually checks the plans.


BATCH The Night Guard

GOAL 4.2.1 Ask for the key
  room B
  reward 10 FOLLOWERS

  > clear defaults
  Helka (Angry, POS_01): 00.14. Intruders, several, well dressed. I'm Helka, night security. Do not startle the mannequins.
  Player (POS_07): We're so sorry. Is there a key?
  Helka (EscapeKey): One. It has a price. Eleven years I've dressed this window every night, and put it all back by six. Witnesses: none.
  Helka (Sad, POS_07): I would like somebody to look. This is Agnes, this is Bernadette and that's Clive.
  Narrator: Agnes says nothing.
  Helka (Happy): She likes you. She's never said that to anyone.

GOAL 4.2.2 Take down the sale signs
  room B
  cost 100
  reward 25 FOLLOWERS

  > clear defaults
  Player (POS_05): I'd love to look, Helka, but it's hard to see past "EVERYTHING MUST GO".
  Helka (Sad): Day staff. Clive takes it personally.
  CLEAN signs smears
  Player (Happy, POS_07): Wait. You made these clothes? Out of lost property? These seams are better than mine.
  Helka (Confused, POS_07): 00.52. Compliment received. Officer requires a moment.

GOAL 4.2.3 Set the scene
  room B
  cost 200
  reward 30 FOLLOWERS

  > clear defaults
  Helka (POS_06): They've faced the same bus stop since they were unpacked. I have always felt they should travel.
  DECORATE display chapter4/window/display-1 chapter4/window/display-2 chapter4/window/display-3
  Narrator: Clive gazes at the horizon.
  Helka (Winking): Language, Clive. But yes. It is.

GOAL 4.2.4 Dress Bernadette
  room B
  cost 100
  reward 30 FOLLOWERS

  > clear defaults
  Helka (POS_07): Further request. Nobody else has ever picked for Bernadette. I'd like to know what it's like to be the one who looks.
  DRESS MallMannequinB closet
  Narrator: Bernadette is speechless.


BATCH A Witness

GOAL 4.2.5 Look at Helka's window
  room B
  reward 20 FOLLOWERS

  > clear defaults
  Player (Happy, POS_06): There. I'm looking, Helka, and it's wonderful. This time, nothing gets put back.
  Helka (Happy, EscapeKey): 02.10. Witnessed. The key is yours. It takes the shutters five hours to warm up, so you may as well sew.
  PHOTO window MallMannequinB
    header Night shift
    caption Agnes, Bernadette and Clive, in a window by Helka. Please come and look.

GOAL 4.2.6 Give Helka a post
  optional
  room B
  cost 50
  reward 30 FOLLOWERS
  reward 5 ZYLA_BUCKS

  > clear defaults
  Player (Confused, POS_05): Have you been doing all your sewing on that bucket?
  Helka: It's a regulation bucket.
  DECORATE post chapter4/window/post-1 chapter4/window/post-2 chapter4/window/post-3
  Helka (Happy, POS_07): 02.30. Officer sat down. Officer may be some time.


BATCH The Small Hours

GOAL 4.3.1 Start the fountain
  cost 200
  reward 30 FOLLOWERS

  > clear others
  > Belva@right
  Belva (Sad): If you've come to gloat, do it quietly. I'm sitting by this fountain because it's the only thing drier than I am.
  Belva (Sad, POS_07): Every Saturday I stood at Zyla's window with my sewing box. She waved. She never once opened the door.
  Player (POS_06): Did you ever knock?
  Belva (Angry, POS_01): One doesn't KNOCK. One is ASKED. ...That stopcock wants turning left. You're doing it hideously.
  DECORATE fountain chapter4/atrium/fountain-1 chapter4/atrium/fountain-2 chapter4/atrium/fountain-3
  Player (Happy): There's something in the basin. It looks as if somebody made a wish with a bracelet.

GOAL 4.3.2 Bring the twins together
  reward 20 FOLLOWERS

  > clear others
  > Dorra@guest Belva@right
  Dorra (Sad, TwinBracelets, left): That's mine. We made them when we were six. I threw it in to wish you'd talk to me.
  Belva (Sad): You sang so well. And I thought, if she can finish her own sentences, what am I for?
  Dorra (POS_07): I don't want to finish yours, Belva. I want to hear how they end.
  Belva (Sad, POS_07): Then I am... I have been rather... Oh, it's much harder without you.
  Dorra (Winking): I'm not helping.
  Belva (Happy, TwinBracelets): Sorry. It ends in sorry. To all of you. Give me your wrist, you've got the clasp wrong.

GOAL 4.3.3 Seat the front row
  optional
  cost 50
  reward 30 FOLLOWERS
  reward 1 BOOSTER_CAMERAS

  > clear others
  > Rennie@right
  Rennie: Marlowe's seat is a tin of paint. I think it might affect the review. It's not quite shut.
  DECORATE seats chapter4/atrium/seats-1 chapter4/atrium/seats-2 chapter4/atrium/seats-3
  Rennie (Happy): I've done the place cards. I signed every one. I may have a problem now.

GOAL 4.3.4 Tear up the list
  cost 200
  reward 40 FOLLOWERS

  > clear defaults
  > Belva@far-right Dorra@far-left
  Mirelle (Sad): I've checked it nine times. Six outfits of ours, six of theirs, and we each need twelve. There's no item for that.
  Player (Winking, POS_06): Belva, would you like to come in? I'm asking.
  Belva (Confused, POS_07): One collection? Your colours, with my cut? It would be... It would be rather good.
  Mirelle (Happy, POS_04, left): It isn't how Zyla did it. It isn't how anybody did it. Stand back, I'm going to tear something!
  Narrator: Four hundred and seven items come down like snow. Cudsworth moos. Everybody picks up a needle.
  DECORATE entrance chapter4/atrium/entrance-1 chapter4/atrium/entrance-2 chapter4/atrium/entrance-3
  Mirelle (Happy, POS_07): What happens next? I've no idea. Is this how you all live? It's wonderful. I feel sick.


BATCH Nine O'Clock

GOAL 4.4.1 Give Aurette the day off
  cost 200
  reward 40 FOLLOWERS

  > clear others
  > Aurette@guest
  Narrator: Morning comes up over the glass roof. Somewhere below it, a stopwatch is ticking.
  CLEAN skylight
  Aurette (Confused, POS_05): 7.58, one label signed in, in eight handwritings. 7.59, panic about the... It's finished. What do I do?
  Player (Happy): Have you ever watched one of your shows?
  Aurette (Sad, POS_07): Twenty-two years, and I've only seen them from behind. I'm told there are fronts.
  DRESS Aurette closet
  Aurette (Happy, POS_03): There's no pocket for my stopwatch. How marvellous. It's about eight-ish, and I'm going to have a bun.

GOAL 4.4.2 Dress for the finale
  cost 100
  reward 40 FOLLOWERS

  > clear others
  > Tavi@right Nerissa@far-left Rennie@far-right
  Nerissa: We've counted. Eleven models, twelve outfits. Clive has refused.
  Rennie (Happy): You've asked everybody in this town who they'd like to be, [PLAYERNAME]. Nobody's asked you.
  Tavi (Winking, POS_06): You, but more. I hear it's the only thing we sell.
  DRESS Player closet Top
  Player (Happy, POS_03): Oh. There I am.

GOAL 4.4.3 Start the show
  cost 200
  reward 100 FOLLOWERS
  reward 25 ZYLA_BUCKS

  > clear others
  > Mirelle@right Belva@far-right Dorra@guest
  Belva (POS_01): Chin up, shoulders back, and if you fall, fall towards the photographers. I mean that warmly. It's new.
  Mirelle (Happy, POS_04): Tamsin's ready. The fuse is holding. Lights!
  CLEAN spotlights
  PHOTO finale
    header The Grand Arcade!
    caption Two halves, one night, twelve outfits. Made by all of us.


CUTSCENE The Second Review
  scene Chapter4Show
  fade in

  > Player@left Fenwick@far-left Quenna@guest Corin@right Isolde@far-right
  Narrator: A postman walks first, slowly. Then a captain, a baker, a gardener and her grandmother. Then a night guard, carrying Agnes.
  Isolde (Happy, POS_03): Perennials, the lot of us! We only wanted repotting.
  > clear others
  > Marlowe@right Tavi@far-right Belva@far-left
  Narrator: You walk last. When the noise has died down, one person in the front row is still standing.
  Marlowe (Confused): I knew what you would show. I knew what she would show. I wrote both reviews on Tuesday.
  Marlowe (Happy): "Oh."
  Tavi (Happy, POS_04, left): Critic surprised! That's it, that's the whole front page!

CUTSCENE One More Key
  scene Chapter1LaneNight
  fade in out

  > Player@left Mirelle@far-left Fenwick@guest Belva@right Dorra@far-right
  Fenwick (Happy, POS_02): Evening, all. Postcard from Patagonia, with an irregular lump. It's for number nine, care of Miss Belva.
  > exit Fenwick
  Narrator: Taped to it is a key. "I thought you only liked the window. I should have asked you in. Z."
  Belva (Sad, POS_07, EscapeKey): That impossible woman. Twenty years late, and she's underpaid the postage. Dorra, I appear to be leaking.
  Mirelle (Confused, POS_05, left): There's a P.S. for [PLAYERNAME]. "I said it needed you. I rather thought you needed it, too."
  Player (Happy, POS_06, left): I stopped at the ironmonger's. Mirelle, Tavi, Nerissa, Rennie, Dorra, Helka: one each. Nobody has to knock.
  Narrator: You came to Port Taffeta with one key and nobody to lose it to. Now the door of number nine is hardly ever shut.
  Narrator: Upstairs, something moos. There is a wedding dress to start on Monday, for a captain. It is to have a bee on it.


CHATTERBOX Day Off
  scene ChatterboxBeach
  about Aurette is at the beach, and would like to know if she is doing it properly.
  picture chapter4/atrium-button
  after chapter4.give-aurette-the-day-off
  reward 10 ZYLA_BUCKS
  reward 30 FOLLOWERS

  > Player@left Aurette@right
  Aurette (POS_01): 10.00, paddle. 10.05, find shell. 10.07, feel at peace. I'm running four minutes behind on the peace.
  Player (Confused, POS_05): What's after that?
  Aurette (Confused, POS_05): "Be spontaneous", until half past. I've prepared some options.
  Narrator: A gull takes the schedule, and carries it out to sea.
  Aurette (Sad): That was laminated.
  Aurette (Happy, POS_07): ...Has that water been going in and out all this time? With nobody cueing it?

CHATTERBOX Lost Property
  scene ChatterboxFerry
  about Someone very quiet has been riding the ferry all day.
  picture story/topics/EscapeKey
  followers 900
  after chapter4.look-at-helkas-window

  > Player@left Quenna@far-right MallMannequinC@right
  Quenna (Confused, POS_05): Six crossings, and not a word. Valid ticket. Best passenger I ever had.
  Narrator: The passenger keeps his own counsel.
  > Helka@far-left
  Helka (Angry, POS_01): 15.40. Clive located. I said you should travel, Clive. I did not say without a scarf.
  Player (Confused, POS_05, left): Helka, if you didn't bring him, how did he get here?
  Helka (Winking): I find it best to leave that out of the report.
